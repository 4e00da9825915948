// The veil darkens the window by rect_factor (0 clear, 1 black) except inside
// the rectangle from rect_min to rect_max (window coordinates).
#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_windowPosition;
uniform vec2 rect_min;
uniform vec2 rect_max;
uniform float rect_factor;

void main() {
    vec2 inside = step(rect_min, v_windowPosition) * step(v_windowPosition, rect_max);
    float hole = inside.x * inside.y;
    gl_FragColor = vec4(0.0, 0.0, 0.0, clamp(rect_factor, 0.0, 1.0) * (1.0 - hole));
}
