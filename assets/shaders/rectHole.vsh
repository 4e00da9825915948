// A window-sized veil with a hole: positions only, under the
// model-view-projection; the window position goes on to the fragment shader.
attribute vec4 a_position;
uniform mat4 u_mvpMatrix;
varying vec2 v_windowPosition;

void main() {
    gl_Position = u_mvpMatrix * a_position;
    v_windowPosition = a_position.xy;
}
