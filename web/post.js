// Appended inside GlimmetGame by the link: what page.js reaches in the game.
// window.glimmet's way in (Engine::Probe): a query's name and argument in,
// its JSON answer out.
Module['glimmetQuery'] = function (name, argument) {
  var strings = [name, argument].map(function (text) {
    var bytes = new TextEncoder().encode(text + '\0');
    var address = _malloc(bytes.length);
    HEAPU8.set(bytes, address);
    return address;
  });
  var answer = UTF8ToString(_glimmet_query(strings[0], strings[1]));
  strings.forEach(_free);
  return answer;
};
// The mouse's way in, for the browser tests to hand the code a wild pointer.
Module['glimmetMouse'] = function (app, kind, x, y) {
  _glimmet_web_mouse(app, kind, x, y);
};
