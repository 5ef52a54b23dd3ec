#include "PellmoorNeedsSaveGame.h"
