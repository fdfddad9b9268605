// The runtime pieces the page's C++ reaches, written for this page
// (linked with --js-library; they replace emscripten's own).
mergeInto(LibraryManager.library, {
  // stdout and stderr go to the console a line at a time. The engine's
  // logger writes everything to stderr: only its errors are console errors.
  $glimmetLines: [0, [], []],
  fd_write__deps: ['$glimmetLines'],
  fd_write: function (fd, iov, count, written) {
    var total = 0;
    var line = glimmetLines[fd];
    for (; count--; iov += 8) {
      for (var at = HEAPU32[iov >> 2], end = at + HEAPU32[iov + 4 >> 2]; at < end; ++at) {
        if (HEAPU8[at] != 10) {
          line.push(HEAPU8[at]);
        } else {
          var text = new TextDecoder().decode(new Uint8Array(line));
          console[/^(error|exception): /.test(text) ? 'error' : 'log'](text);
          line.length = 0;
        }
      }
      total += HEAPU32[iov + 4 >> 2];
    }
    HEAPU32[written >> 2] = total;
    return 0;
  },
  // The canvas's WebGL context: the attributes WebGL itself takes (page.js
  // has made the context already, with the same ones) and the version.
  emscripten_webgl_do_create_context__deps: ['$findCanvasEventTarget'],
  emscripten_webgl_do_create_context: function (target, attributes) {
    var a = attributes >> 2;
    var canvas = findCanvasEventTarget(target);
    return canvas ? GL.createContext(canvas, {
      alpha: !!HEAP32[a],
      depth: !!HEAP32[a + 1],
      stencil: !!HEAP32[a + 2],
      antialias: !!HEAP32[a + 3],
      premultipliedAlpha: !!HEAP32[a + 4],
      preserveDrawingBuffer: !!HEAP32[a + 5],
      powerPreference: ['default', 'low-power', 'high-performance'][HEAP32[a + 6]],
      failIfMajorPerformanceCaveat: !!HEAP32[a + 7],
      majorVersion: HEAP32[a + 8],
    }) : 0;
  },
  // A program's or a shader's parameter: the length of its log (with its
  // terminating zero; a shader's empty log: 0), or what WebGL answers (the
  // engine asks for no more than its status and its log's length).
  glGetProgramiv: function (program, name, value) {
    program = GL.programs[program];
    HEAP32[value >> 2] = name == 0x8B84 ? GLctx.getProgramInfoLog(program).length + 1 : GLctx.getProgramParameter(program, name);
  },
  glGetShaderiv: function (shader, name, value) {
    shader = GL.shaders[shader];
    var log = name == 0x8B84 && GLctx.getShaderInfoLog(shader);
    HEAP32[value >> 2] = name == 0x8B84 ? (log ? log.length + 1 : 0) : GLctx.getShaderParameter(shader, name);
  },
  // A uniform's location: a number for the uniform functions (which look it
  // up in the program's uniformLocsById), the same for the same name until
  // the program is linked again, -1 when the program has no such uniform.
  // WebGL resolves the name, array elements included.
  glGetUniformLocation: function (program, name) {
    program = GL.programs[program];
    name = UTF8ToString(name);
    if (!program.uniformLocsById) {
      program.uniformLocsById = {};
      program.glimmetUniformIds = {};
    }
    var ids = program.glimmetUniformIds;
    if (!(name in ids)) {
      var location = GLctx.getUniformLocation(program, name);
      ids[name] = location ? program.uniformIdCounter++ : -1;
      if (location) program.uniformLocsById[ids[name]] = location;
    }
    return ids[name];
  },
  // A program's or a shader's log, as much as fits with its terminating zero.
  $glimmetWriteLog: function (text, size, length, to) {
    var written = 0;
    if (to && size > 0) {
      var bytes = new TextEncoder().encode(text).subarray(0, size - 1);
      HEAPU8.set(bytes, to);
      HEAPU8[to + bytes.length] = 0;
      written = bytes.length;
    }
    if (length) HEAP32[length >> 2] = written;
  },
  glGetProgramInfoLog__deps: ['$glimmetWriteLog'],
  glGetProgramInfoLog: function (program, size, length, to) {
    glimmetWriteLog(GLctx.getProgramInfoLog(GL.programs[program]), size, length, to);
  },
  glGetShaderInfoLog__deps: ['$glimmetWriteLog'],
  glGetShaderInfoLog: function (shader, size, length, to) {
    glimmetWriteLog(GLctx.getShaderInfoLog(GL.shaders[shader]), size, length, to);
  },
  // std::random_device's bytes.
  getentropy: function (buffer, size) {
    crypto.getRandomValues(HEAPU8.subarray(buffer, buffer + size));
    return 0;
  },
});
