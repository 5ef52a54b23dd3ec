#pragma once

#include "Math/Matrix.h"
