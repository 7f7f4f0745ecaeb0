#pragma once

// OpenGL with the prototypes of its extensions. For source files only: it is a heavy header.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES
#endif

#include <GL/gl.h>
#include <GL/glext.h>
