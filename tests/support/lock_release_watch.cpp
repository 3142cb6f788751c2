/*
 * Puts a pass-through SQLite file layer in front of the default one, to run a step when a
 * connection's lock on a main database file drops to none. The constructor registers the layer;
 * Open then wraps each file in a header placed before the real layer's file, and the file methods
 * forward to that one. Lock records the highest level reached, from which Unlock tells a write
 * from a read before it calls the step. The destructor unregisters the layer and empties the step,
 * but leaves the block allocated.
 */
#include "tests/support/lock_release_watch.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <utility>

namespace tarvolin::test {

// The callbacks get back here from SQLite's pointers: the vfs carries this block in pAppData, and
// each opened file keeps its address.
struct LockReleaseWatch::Layer {
    sqlite3_vfs vfs{};           // ours, registered as the default
    sqlite3_vfs* real = nullptr; // the one it was before, which does the work
    Step step;
    // One flag for the whole layer rather than one per file, since the step's own connections open
    // further files through the same layer.
    bool inStep = false;
};

namespace {

using Layer = LockReleaseWatch::Layer;

// SQLite sees `base`; the real layer's own file follows this header in the same block.
struct alignas(8) WatchedFile {
    // Must stay the first member: Watched casts SQLite's file pointer straight to this struct.
    sqlite3_file base;
    Layer* layer;
    bool mainDatabase;
    int highestLock; // since the file last held no lock
    // One whole header further on: 24 bytes in a 64-bit build. The struct's alignment of 8 keeps
    // its size a multiple of 8, so the real file behind it stays aligned too.
    sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

WatchedFile* Watched(sqlite3_file* file) {
    return reinterpret_cast<WatchedFile*>(file);
}
sqlite3_file* Real(sqlite3_file* file) {
    return Watched(file)->Real();
}

int Close(sqlite3_file* file) {
    return Real(file)->pMethods->xClose(Real(file));
}
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) {
    return Real(file)->pMethods->xTruncate(Real(file), size);
}
int Sync(sqlite3_file* file, int flags) {
    return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
    return Real(file)->pMethods->xFileSize(Real(file), size);
}
int Lock(sqlite3_file* file, int level) {
    const int rc = Real(file)->pMethods->xLock(Real(file), level);
    // A refused lock leaves the record alone. The maximum outlasts a step down: SHARED, EXCLUSIVE,
    // then SHARED again still leaves EXCLUSIVE for Unlock to find.
    if (rc == SQLITE_OK) Watched(file)->highestLock = std::max(Watched(file)->highestLock, level);
    return rc;
}
int Unlock(sqlite3_file* file, int level) {
    // The real release comes first, so that the step finds this connection's lock already gone.
    const int rc = Real(file)->pMethods->xUnlock(Real(file), level);
    WatchedFile& watched = *Watched(file);
    // A drop to SHARED keeps the file locked, and with no lock recorded there is nothing to
    // report, as when a release is repeated.
    if (rc != SQLITE_OK || level != SQLITE_LOCK_NONE || watched.highestLock == SQLITE_LOCK_NONE) return rc;
    const bool wrote = watched.highestLock >= SQLITE_LOCK_EXCLUSIVE; // a change is written under it only
    // Cleared ahead of the early return below, so that a release during a step also starts its
    // file's next record afresh.
    watched.highestLock = SQLITE_LOCK_NONE;
    Layer& layer = *watched.layer;
    if (!watched.mainDatabase || layer.inStep || !layer.step) return rc;
    layer.inStep = true;
    try {
        layer.step(wrote);
    } catch (...) {
        ADD_FAILURE() << "the step after a lock's release threw"; // never through SQLite's frames
    }
    // Reached after a throw as well, because the handler above swallows it; otherwise one failed
    // step would silence all later ones.
    layer.inStep = false;
    return rc;
}
int CheckReservedLock(sqlite3_file* file, int* reserved) {
    return Real(file)->pMethods->xCheckReservedLock(Real(file), reserved);
}
int FileControl(sqlite3_file* file, int op, void* argument) {
    return Real(file)->pMethods->xFileControl(Real(file), op, argument);
}
int SectorSize(sqlite3_file* file) {
    return Real(file)->pMethods->xSectorSize(Real(file));
}
int DeviceCharacteristics(sqlite3_file* file) {
    return Real(file)->pMethods->xDeviceCharacteristics(Real(file));
}

// Version 1: no shared memory (the log keeps the rollback journal) and no memory mapping.
sqlite3_io_methods WatchedMethods() {
    sqlite3_io_methods methods{};
    methods.iVersion = 1;
    methods.xClose = &Close;
    methods.xRead = &Read;
    methods.xWrite = &Write;
    methods.xTruncate = &Truncate;
    methods.xSync = &Sync;
    methods.xFileSize = &FileSize;
    methods.xLock = &Lock;
    methods.xUnlock = &Unlock;
    methods.xCheckReservedLock = &CheckReservedLock;
    methods.xFileControl = &FileControl;
    methods.xSectorSize = &SectorSize;
    methods.xDeviceCharacteristics = &DeviceCharacteristics;
    return methods;
}
const sqlite3_io_methods kWatchedMethods = WatchedMethods();

Layer& LayerOf(sqlite3_vfs* vfs) {
    return *static_cast<Layer*>(vfs->pAppData);
}
sqlite3_vfs* RealOf(sqlite3_vfs* vfs) {
    return LayerOf(vfs).real;
}

// Both method pointers are cleared before the real open, so that the check after it sees what that
// open set and not leftover memory. The flags tell a main database from journals and temporary
// files, whose releases run no step.
int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    WatchedFile& watched = *Watched(file);
    watched.base.pMethods = nullptr;
    watched.layer = &LayerOf(vfs);
    watched.mainDatabase = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    watched.highestLock = SQLITE_LOCK_NONE;
    watched.Real()->pMethods = nullptr;
    const int rc = RealOf(vfs)->xOpen(RealOf(vfs), name, watched.Real(), flags, outFlags);
    // SQLite closes a file whose methods are set, also after a failed open
    if (watched.Real()->pMethods) watched.base.pMethods = &kWatchedMethods;
    return rc;
}
int Delete(sqlite3_vfs* vfs, const char* name, int syncDirectory) {
    return RealOf(vfs)->xDelete(RealOf(vfs), name, syncDirectory);
}
int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result) {
    return RealOf(vfs)->xAccess(RealOf(vfs), name, flags, result);
}
int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out) {
    return RealOf(vfs)->xFullPathname(RealOf(vfs), name, size, out);
}
void* DlOpen(sqlite3_vfs* vfs, const char* name) {
    return RealOf(vfs)->xDlOpen(RealOf(vfs), name);
}
void DlError(sqlite3_vfs* vfs, int size, char* message) {
    RealOf(vfs)->xDlError(RealOf(vfs), size, message);
}
void (*DlSym(sqlite3_vfs* vfs, void* library, const char* symbol))(void) {
    return RealOf(vfs)->xDlSym(RealOf(vfs), library, symbol);
}
void DlClose(sqlite3_vfs* vfs, void* library) {
    RealOf(vfs)->xDlClose(RealOf(vfs), library);
}
int Randomness(sqlite3_vfs* vfs, int size, char* out) {
    return RealOf(vfs)->xRandomness(RealOf(vfs), size, out);
}
int SleepFor(sqlite3_vfs* vfs, int microseconds) {
    return RealOf(vfs)->xSleep(RealOf(vfs), microseconds);
}
int CurrentTime(sqlite3_vfs* vfs, double* now) {
    return RealOf(vfs)->xCurrentTime(RealOf(vfs), now);
}
int LastError(sqlite3_vfs* vfs, int size, char* message) {
    return RealOf(vfs)->xGetLastError(RealOf(vfs), size, message);
}
int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now) {
    return RealOf(vfs)->xCurrentTimeInt64(RealOf(vfs), now);
}

} // namespace

LockReleaseWatch::LockReleaseWatch(Step step) : layer_(new Layer) {
    layer_->step = std::move(step);
    // Looked up before the registration below: afterwards the default would be this layer itself,
    // and each call would forward to itself without end.
    layer_->real = sqlite3_vfs_find(nullptr);
    sqlite3_vfs& vfs = layer_->vfs;
    // Capped at 2, because version 3 adds the system call members, which are not filled in here. A
    // real layer of version 1 has no xCurrentTimeInt64, so that pointer then stays null.
    vfs.iVersion = std::min(layer_->real->iVersion, 2);
    // SQLite allocates this many bytes for each file, so it must cover the header and the real
    // layer's file behind it.
    vfs.szOsFile = static_cast<int>(sizeof(WatchedFile)) + layer_->real->szOsFile;
    vfs.mxPathname = layer_->real->mxPathname;
    vfs.zName = "tarvolin-lock-release-watch";
    vfs.pAppData = layer_;
    vfs.xOpen = &Open;
    vfs.xDelete = &Delete;
    vfs.xAccess = &Access;
    vfs.xFullPathname = &FullPathname;
    vfs.xDlOpen = &DlOpen;
    vfs.xDlError = &DlError;
    vfs.xDlSym = &DlSym;
    vfs.xDlClose = &DlClose;
    vfs.xRandomness = &Randomness;
    vfs.xSleep = &SleepFor;
    vfs.xCurrentTime = &CurrentTime;
    vfs.xGetLastError = &LastError;
    vfs.xCurrentTimeInt64 = vfs.iVersion >= 2 ? &CurrentTimeInt64 : nullptr;
    sqlite3_vfs_register(&vfs, 1);
}

LockReleaseWatch::~LockReleaseWatch() {
    // Connections opened from now on get another layer as their default; those already open keep
    // their pointer to this one.
    sqlite3_vfs_unregister(&layer_->vfs);
    layer_->step = nullptr;
}

} // namespace tarvolin::test
