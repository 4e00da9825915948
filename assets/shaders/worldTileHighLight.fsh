// Lights the diamond of half-diagonals diamond_rect around diamond_center (in
// the sprite's own points) by f_addcolor; outside it the picture is unchanged.
#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying vec2 v_position;
uniform sampler2D u_texture;
uniform float f_addcolor;
uniform vec2 diamond_center;
uniform vec2 diamond_rect;

void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    vec2 offset = abs(v_position - diamond_center) / max(diamond_rect, vec2(0.0001));
    float inside = step(offset.x + offset.y, 1.0);
    gl_FragColor = vec4(color.rgb + vec3(f_addcolor * inside) * color.a, color.a);
}
