// The veil's darkness: masking_factor is its opacity (0 clear, 1 black).
#ifdef GL_ES
precision mediump float;
#endif
uniform float masking_factor;

void main() {
    gl_FragColor = vec4(0.0, 0.0, 0.0, clamp(masking_factor, 0.0, 1.0));
}
