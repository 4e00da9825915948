// A tapped building lighting up: f_addcolor (0 none, 0.3 strongest) is added
// to every colour channel where the picture is opaque.
#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform float f_addcolor;

void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(color.rgb + vec3(f_addcolor) * color.a, color.a);
}
