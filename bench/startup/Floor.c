/* The least a game host does before its first frame: an OpenGL ES context without a surface, a LuaJIT machine
   with its libraries that runs one chunk, and one clear that is read back. The start-up benchmark measures a
   headless empty game against it. */
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>
#include <stdio.h>

#include "support/Surfaceless.h"

int main(void) {
    lua_State* lua = luaL_newstate();
    if (!lua) return 1;
    luaL_openlibs(lua);
    if (luaL_dostring(lua, "function Main() return 1 end return Main()") != 0) return 1;

    EGLDisplay display = StartSurfaceless();
    if (!display) return 1;
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    unsigned char pixel[4];
    glReadPixels(640, 360, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);

    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglTerminate(display);
    lua_close(lua);
    printf("%d\n", pixel[2]);
    return pixel[2] == 255 ? 0 : 1;
}
