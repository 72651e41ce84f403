// The game's data folder (/data: preferences and the log) on the browser's persistent storage
// (IndexedDB). It is read in before the program starts and written back after every save.
// The game writes its files with a temporary and a rename, and each write-back is one IndexedDB
// transaction, so a closed or crashed page leaves either the old or the new files stored.
var emberfrostStorage = {
  folder: '/data',
  running: false, // a write-back is under way
  again: false,   // another save came while it ran

  load: function () {
    FS.mkdir(this.folder);
    FS.mount(IDBFS, {}, this.folder);
    addRunDependency('emberfrost-storage');
    FS.syncfs(true, function (error) {
      if (error) console.error('emberfrost: saved data could not be read, starting afresh: ' + error);
      removeRunDependency('emberfrost-storage');
    });
  },

  sync: function () {
    var self = this;
    if (self.running) {
      self.again = true;
      return;
    }
    self.running = true;
    FS.syncfs(false, function (error) {
      if (error) console.error('emberfrost: progress could not be stored: ' + error);
      self.running = false;
      if (self.again) {
        self.again = false;
        self.sync();
      }
    });
  },
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () { emberfrostStorage.load(); });
