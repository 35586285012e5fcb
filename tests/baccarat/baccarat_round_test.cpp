#include "baccarat/baccarat_round.h"
