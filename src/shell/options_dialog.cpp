#include "shell/options_dialog.h"
