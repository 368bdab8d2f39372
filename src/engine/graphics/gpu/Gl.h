#pragma once

// The driver's interface. Only this folder includes it.
#include <epoxy/gl.h>
