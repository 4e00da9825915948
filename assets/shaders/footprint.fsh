// A footprint trail cell: with fpopacity on, the prints fade with the distance
// of the fragment from fppos (the cell's start on the screen), out when
// fpreverse is off and in when it is on. Pure black or white channels are left
// alone so that fully lit and fully dark pixels keep their look.
#ifdef GL_ES
precision mediump float;
#endif
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec2 fppos;
uniform int fpopacity;
uniform int fpreverse;
uniform float fpdistance;

void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    float ratio = 1.0;
    if (fpopacity > 0 && color.r > 0.0 && color.r < 1.0 && color.g > 0.0 && color.g < 1.0 &&
        color.b > 0.0 && color.b < 1.0) {
        ratio = distance(gl_FragCoord.xy, fppos) * fpdistance;
        if (fpreverse <= 0) ratio = 1.0 - ratio;
        color = clamp(color * ratio, 0.0, 1.0);
    }
    gl_FragColor = color;
}
