#include "families.h"

namespace artgen {

Pictures paint_slots() {
    return {};
}

} // namespace artgen
