#include "families.h"

namespace artgen {

Pictures paint_roulette() {
    return {};
}

} // namespace artgen
