#pragma once

#include "platform/pc/Pc.h"
