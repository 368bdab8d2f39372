/* The least a program does to show a first picture: make an OpenGL ES context without a surface, draw one
   triangle and wait for it. The graphics benchmark measures an empty game's first frame against it. */
#include <stdio.h>

#include "support/Surfaceless.h"

static GLuint Compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, NULL);
    glCompileShader(shader);
    return shader;
}

int main(void) {
    if (!StartSurfaceless()) return 1;

    GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, "#version 300 es\n"
                                                      "void main() { vec2 p[3] = vec2[](vec2(-1,-1), vec2(0,1), vec2(1,-1));"
                                                      " gl_Position = vec4(p[gl_VertexID], 0.0, 1.0); }"));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, "#version 300 es\nprecision mediump float;\n"
                                                        "out vec4 color; void main() { color = vec4(1.0, 0.0, 0.0, 1.0); }"));
    glLinkProgram(program);
    glUseProgram(program);
    GLuint vertices;
    glGenVertexArrays(1, &vertices);
    glBindVertexArray(vertices);
    glClear(GL_COLOR_BUFFER_BIT);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    unsigned char pixel[4];
    glReadPixels(640, 360, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    printf("%d\n", pixel[0]);
    return pixel[0] == 255 ? 0 : 1;
}
