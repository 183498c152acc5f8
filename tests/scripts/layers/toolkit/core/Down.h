#pragma once

#include "platform/pc/Pc.h"
#include "toolkit/base/Fine.h"
#include "toolkit/devices/Calls.h"
