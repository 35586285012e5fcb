#include "families.h"

namespace artgen {

Pictures paint_welcome() {
    return {};
}

} // namespace artgen
