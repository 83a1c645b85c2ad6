// The page's side of the game, run before the game starts (linked in with --pre-js):
//  - the saved progress lives in /progress, a folder kept in the browser's database (IndexedDB): it is
//    read in before the game starts, and copied back after every save (Module.ttPersist);
//  - one tab keeps the progress: the first tab takes a lock on it, and a tab that cannot get the lock
//    is told so (Module.ttHoldsProgress) and plays without saving, as a second desktop copy does; the
//    game itself then says so on screen, in the player's language.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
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
