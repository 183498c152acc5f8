#pragma once

#include "toolkit/looks/win95/Other.h"
