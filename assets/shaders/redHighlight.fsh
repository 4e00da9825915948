// An enemy kingdom pulsing red: f_addcolor (0 none, 0.3 strongest) raises the
// red channel and lowers the others where the picture is opaque.
#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float f_addcolor;

void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    vec3 shift = vec3(f_addcolor, -0.5 * f_addcolor, -0.5 * f_addcolor) * color.a;
    gl_FragColor = vec4(clamp(color.rgb + shift, 0.0, 1.0), color.a);
}
