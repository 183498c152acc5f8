#pragma once

#include "toolkit/base/Fine.h"
#include "toolkit/core/Down.h"
