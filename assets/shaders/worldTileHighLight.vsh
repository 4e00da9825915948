// A world tile highlighted as a diamond: the vertex's position in the tile is
// handed on so that the fragment shader can tell inside from outside.
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_mvpMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying vec2 v_position;

void main() {
    gl_Position = u_mvpMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    v_position = a_position.xy;
}
