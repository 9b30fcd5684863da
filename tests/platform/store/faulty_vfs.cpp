/*
 * Puts a layer between SQLite and its default file system that can act as a full disk or refuse to
 * open chosen files. While a FaultyVfs lives it is the default VFS, so connections that name no
 * other go through Open, which opens the real file and puts kMethods in front of it. Those methods
 * look at the owner's switch on each call that could take space and pass the rest on.
 */
#include "platform/store/faulty_vfs.h"

#include <cstring>
#include <stdexcept>

namespace {
// The wrapped file: our methods first, the real file right behind.
struct FaultyFile {
    // Must stay the first member, because SQLite handles the object through a sqlite3_file pointer
    // and Of casts it back.
    sqlite3_file base;
    bool* diskFull;
    // The real file's size is known only at run time, so it cannot be a member; szOsFile reserves
    // the room for it after this struct.
    sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FaultyFile& Of(sqlite3_file* file) { return *reinterpret_cast<FaultyFile*>(file); }
sqlite3_file* Real(sqlite3_file* file) { return Of(file).real(); }
const sqlite3_io_methods& RealMethods(sqlite3_file* file) { return *Real(file)->pMethods; }
bool Full(sqlite3_file* file) { return *Of(file).diskFull; }

// The entries are matched by position, so they must keep the order of sqlite3_io_methods. The
// leading 3 is the table version, which tells SQLite that the shared-memory and fetch entries are
// present.
const sqlite3_io_methods kMethods = {
    3,
    [](sqlite3_file* f) { return RealMethods(f).xClose(Real(f)); },
    [](sqlite3_file* f, void* out, int amount, sqlite3_int64 offset) {
        return RealMethods(f).xRead(Real(f), out, amount, offset);
    },
    [](sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
        // A full disk refuses writes even over existing bytes, while reads, locks and syncs still
        // reach the real file.
        return Full(f) ? SQLITE_FULL : RealMethods(f).xWrite(Real(f), data, amount, offset);
    },
    [](sqlite3_file* f, sqlite3_int64 size) { return Full(f) ? SQLITE_FULL : RealMethods(f).xTruncate(Real(f), size); },
    [](sqlite3_file* f, int flags) { return RealMethods(f).xSync(Real(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* size) { return RealMethods(f).xFileSize(Real(f), size); },
    [](sqlite3_file* f, int lock) { return RealMethods(f).xLock(Real(f), lock); },
    [](sqlite3_file* f, int lock) { return RealMethods(f).xUnlock(Real(f), lock); },
    [](sqlite3_file* f, int* out) { return RealMethods(f).xCheckReservedLock(Real(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return RealMethods(f).xFileControl(Real(f), op, arg); },
    [](sqlite3_file* f) { return RealMethods(f).xSectorSize(Real(f)); },
    [](sqlite3_file* f) { return RealMethods(f).xDeviceCharacteristics(Real(f)); },
    [](sqlite3_file* f, int region, int size, int extend, void volatile** out) {
        // Only growing the shared memory is refused; mapping a region that already exists still
        // works.
        if (Full(f) && extend) return SQLITE_FULL;
        return RealMethods(f).xShmMap(Real(f), region, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) { return RealMethods(f).xShmLock(Real(f), offset, n, flags); },
    [](sqlite3_file* f) { RealMethods(f).xShmBarrier(Real(f)); },
    [](sqlite3_file* f, int deleteFlag) { return RealMethods(f).xShmUnmap(Real(f), deleteFlag); },
    [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** out) {
        return RealMethods(f).xFetch(Real(f), offset, amount, out);
    },
    [](sqlite3_file* f, sqlite3_int64 offset, void* page) { return RealMethods(f).xUnfetch(Real(f), offset, page); },
};

bool EndsWith(const char* name, const std::string& suffix) {
    const size_t length = std::strlen(name);
    // An empty suffix matches nothing, so an empty refuseOpening blocks no file. The length test
    // keeps the pointer from going before the start of name.
    return !suffix.empty() && length >= suffix.size() && suffix == name + length - suffix.size();
}
}  // namespace

FaultyVfs::FaultyVfs() {
    real_ = sqlite3_vfs_find(nullptr);
    if (!real_ || real_->iVersion < 3) throw std::runtime_error("no default SQLite file layer to wrap");
    // Copying keeps the real entries for deleting, time, randomness and so on; just the fields set
    // below differ.
    vfs_ = *real_;
    vfs_.zName = "faulty";
    vfs_.pAppData = this;
    // SQLite allocates this many bytes for each file it opens, so the size has to cover the
    // wrapper and the real file behind it.
    vfs_.szOsFile = int(sizeof(FaultyFile)) + real_->szOsFile;
    vfs_.xOpen = &FaultyVfs::Open;
    sqlite3_vfs_register(&vfs_, 1);
}

FaultyVfs::~FaultyVfs() {
    sqlite3_vfs_unregister(&vfs_);
    // Registering the real layer again with 1 makes it the default once more.
    sqlite3_vfs_register(real_, 1);
}

int FaultyVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = static_cast<FaultyVfs*>(vfs->pAppData);
    FaultyFile& wrapped = Of(file);
    // SQLite calls xClose after a failed open if pMethods is set, so it stays null until the real
    // file is open.
    wrapped.base.pMethods = nullptr;
    if (name && EndsWith(name, self->refuseOpening)) return SQLITE_CANTOPEN;
    // The real layer gets its own VFS pointer, since pAppData in the copy now points to this
    // object.
    const int code = self->real_->xOpen(self->real_, name, wrapped.real(), flags, outFlags);
    if (code != SQLITE_OK) return code;
    // Holding a pointer lets a change of the switch reach files that are already open, so the
    // FaultyVfs must outlive them.
    wrapped.diskFull = &self->diskFull;
    wrapped.base.pMethods = &kMethods;
    return SQLITE_OK;
}
