#include "engine/render/gl/deleted_in_driver.h"

#include "engine/base/per_app.h"
#include "engine/render/gl/gl_object.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>

namespace {

constexpr const char* VERTEX_GLSL = R"(#version 300 es
in vec2 a_Position;
void main() { gl_Position = vec4(a_Position, 0.0, 1.0); }
)";

constexpr const char* FRAGMENT_GLSL = R"(#version 300 es
precision mediump float;
out vec4 o_Color;
void main() { o_Color = vec4(0.0); }
)";

/// Covers a corner of any target: the scissor leaves it undrawn.
constexpr std::array<float, 6> TRIANGLE{-1.0f, -1.0f, 1.0f, -1.0f, -1.0f, 1.0f};

struct HeldDeleted {
    /// Something was deleted since the last draw call.
    bool isAnyHeld = false;
    /// Reads no texture, so that a draw call with it leaves the driver none of those drawn with before.
    GlObject program;
};

void Compile(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Deleting an attached stage only marks it, so that it goes with its program.
    glDeleteShader(shader);
}

void MakeProgram(GlObject& program) {
    program.Create(GlObject::eKind::PROGRAM);
    Compile(program.Name(), GL_VERTEX_SHADER, VERTEX_GLSL);
    Compile(program.Name(), GL_FRAGMENT_SHADER, FRAGMENT_GLSL);
    glBindAttribLocation(program.Name(), 0, "a_Position");
    glLinkProgram(program.Name());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        program.Reset();
        throw std::runtime_error("the program that lets the driver free what was deleted does not link");
    }
}

} // namespace

void DeletedInDriver::Note() {
    // Only what a draw call used can be held, and a draw call makes the record first.
    if (HeldDeleted* held = PerApp<HeldDeleted>::Find()) {
        held->isAnyHeld = true;
    }
}

void DeletedInDriver::NoteDrawCall() {
    PerApp<HeldDeleted>::Get().isAnyHeld = false;
}

void DeletedInDriver::LetGo() {
    HeldDeleted* held = PerApp<HeldDeleted>::Find();
    if (held == nullptr || !held->isAnyHeld) {
        return;
    }
    held->isAnyHeld = false;
    if (!held->program) {
        MakeProgram(held->program);
    }
    // An empty scissor leaves every pixel of whatever target is bound alone; the driver still takes the draw call's
    // state, which holds no texture and that target alone.
    const GLboolean isScissored = glIsEnabled(GL_SCISSOR_TEST);
    std::array<GLint, 4> scissor{};
    glGetIntegerv(GL_SCISSOR_BOX, scissor.data());
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 0, 0);
    glUseProgram(held->program.Name());
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, TRIANGLE.data());
    glEnableVertexAttribArray(0);
    // The painter's other arrays point into vertices that it has let go; it enables them again before it draws.
    glDisableVertexAttribArray(1);
    glDisableVertexAttribArray(2);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    // The draw call's state reaches the driver's drawing threads, which hold what was drawn before, as it is flushed.
    glFlush();
    glScissor(scissor[0], scissor[1], scissor[2], scissor[3]);
    if (isScissored == GL_FALSE) {
        glDisable(GL_SCISSOR_TEST);
    }
}
