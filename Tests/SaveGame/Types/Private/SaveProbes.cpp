#include "SaveProbes.h"
