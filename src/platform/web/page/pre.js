// The page's side of the game, run before the game starts (linked in with --pre-js):
//  - the saved progress lives in /progress, a folder kept in the browser's database (IndexedDB): it is
//    read in before the game starts, and copied back after every save (Module.ttPersist);
//  - one tab keeps the progress: the first tab takes a lock on it, and a tab that cannot get the lock
//    is told so (Module.ttHoldsProgress) and plays without saving, as a second desktop copy does; the
//    game itself then says so on screen, in the player's language.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  ttForgetReplacedFiles(FS);
  var folder = "/progress";
  ENV["XDG_DATA_HOME"] = folder;
  FS.mkdir(folder);
  var stored = true;
  try {
    FS.mount(IDBFS, {}, folder);
  } catch (e) {
    stored = false;
    console.warn("tottertop: the browser keeps no database for this page; progress lasts until it is closed");
  }

  var syncing = false, again = false;
  Module["ttPersist"] = function () {
    if (!stored || Module["ttHoldsProgress"] === false) return;
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn("tottertop: the progress could not be stored in the browser: " + err);
      if (again) { again = false; Module["ttPersist"](); }
    });
  };

  addRunDependency("tottertop-progress");
  var read = new Promise(function (done) {
    if (!stored) return done();
    FS.syncfs(true, function (err) {
      if (err) console.warn("tottertop: the stored progress could not be read; starting afresh: " + err);
      done();
    });
  });
  var held = new Promise(function (done) {
    if (!navigator.locks) return done(true);  // no locks to be had: a browser of one tab
    navigator.locks.request("tottertop-progress", { ifAvailable: true }, function (lock) {
      done(lock !== null);
      if (lock) return new Promise(function () {});  // kept for the life of the page
    });
  });
  Promise.all([read, held]).then(function (results) {
    Module["ttHoldsProgress"] = results[1];
    removeRunDependency("tottertop-progress");
  });
});


// A save writes a new file and renames it over the old one. The browser toolchain's file system keeps
// the file that a rename replaces in its table of names, where nothing finds it again and nothing frees
// it: a saved file's worth of memory for every save of a long game. It is taken out of the table here.
function ttForgetReplacedFiles(fs) {
  var rename = fs.rename;
  fs.rename = function (oldPath, newPath) {
    var replaced = null;
    try { replaced = fs.lookupPath(newPath).node; } catch (e) {}
    var result = rename.apply(fs, arguments);
    var now = null;
    try { now = fs.lookupPath(newPath).node; } catch (e) {}
    if (replaced && now && replaced !== now) fs.hashRemoveNode(replaced);
    return result;
  };
}

// Chromium answers checkFramebufferStatus only once the GPU process has drawn everything asked of it
// before: with a software GL, a wait of a frame or more on the page's thread. SDL asks every time it
// draws into a picture, whose framebuffer holds one texture of RGBA bytes, which WebGL guarantees to
// be complete; so for such a framebuffer the answer is given here, and every other one is asked.
function ttQuickFramebufferChecks(gl) {
  var RGBA8 = 0x8058, DRAW_FRAMEBUFFER = 0x8CA9;
  var bound = null, unit = 0, bound2d = [];  // the framebuffer drawn into; the 2D textures bound
  var rgbaBytes = new Set();  // textures whose level 0 is RGBA bytes, of a size above zero
  var colour = new Map();     // framebuffer -> the texture at its first colour attachment
  var more = new Set();       // framebuffers that have had anything else attached
  function wrap(name, before) {
    var real = gl[name];
    if (typeof real !== "function") return;
    gl[name] = function () { before.apply(null, arguments); return real.apply(gl, arguments); };
  }
  function specified(target, ok) {
    if (target !== gl.TEXTURE_2D) return;
    if (ok) rgbaBytes.add(bound2d[unit]); else rgbaBytes.delete(bound2d[unit]);
  }
  wrap("bindFramebuffer", function (target, fb) {
    if (target === gl.FRAMEBUFFER || target === DRAW_FRAMEBUFFER) bound = fb;
  });
  wrap("activeTexture", function (u) { unit = u - gl.TEXTURE0; });
  wrap("bindTexture", function (target, texture) { if (target === gl.TEXTURE_2D) bound2d[unit] = texture; });
  wrap("texImage2D", function (target, level, internal, width, height, border, format, type) {
    if (level !== 0) return;
    specified(target, arguments.length >= 9 && (internal === gl.RGBA || internal === RGBA8) &&
                      format === gl.RGBA && type === gl.UNSIGNED_BYTE && width > 0 && height > 0);
  });
  wrap("texStorage2D", function (target, levels, internal, width, height) {
    specified(target, internal === RGBA8 && width > 0 && height > 0);
  });
  wrap("copyTexImage2D", function (target) { specified(target, false); });
  wrap("compressedTexImage2D", function (target) { specified(target, false); });
  wrap("deleteTexture", function (texture) { rgbaBytes.delete(texture); });
  wrap("framebufferTexture2D", function (target, attachment, textarget, texture, level) {
    if (target !== gl.FRAMEBUFFER && target !== DRAW_FRAMEBUFFER) return;
    if (attachment === gl.COLOR_ATTACHMENT0 && textarget === gl.TEXTURE_2D && level === 0) colour.set(bound, texture);
    else more.add(bound);
  });
  wrap("framebufferRenderbuffer", function () { more.add(bound); });
  wrap("framebufferTextureLayer", function () { more.add(bound); });
  wrap("deleteFramebuffer", function (fb) { colour.delete(fb); more.delete(fb); });
  var check = gl.checkFramebufferStatus;
  gl.checkFramebufferStatus = function (target) {
    if ((target === gl.FRAMEBUFFER || target === DRAW_FRAMEBUFFER) && bound && !more.has(bound) &&
        rgbaBytes.has(colour.get(bound)) && !gl.isContextLost())
      return gl.FRAMEBUFFER_COMPLETE;
    return check.call(gl, target);
  };
  return gl;
}
(function () {
  var canvas = Module["canvas"];
  if (!canvas || !canvas.getContext) return;
  var get = canvas.getContext.bind(canvas);
  canvas.getContext = function (type, attributes) {
    var gl = get(type, attributes);
    if (gl && /webgl/.test(type) && !gl.ttQuickChecks) {
      gl.ttQuickChecks = true;
      ttQuickFramebufferChecks(gl);
    }
    return gl;
  };
})();
