// Writing files whole: what the target may be, who else may be writing it, and what a
// failed or refused write leaves behind.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "full_disk.h"
#include "core/atomic_file.h"
#include "test_folder.h"

namespace fs = std::filesystem;

namespace {

// Exercises whole-file writes on a real folder and then looks at what the folder holds. The
// fixture empties and remakes that folder before each test; the tests write through
// WriteFileWhole, or through AtomicFile with CommitAsNew when the name must be new, then compare
// contents with Read and count entries with Leftovers. The last two tests stand outside the
// fixture: they start this same program again under strace, with an environment variable telling
// the second run its part, and read the system calls from the log. They are skipped where strace
// cannot run.
class WholeFile : public testing::Test {
protected:
    void SetUp() override {
        dir = OwnTestFolder();
        // Files left by a run that was killed before TearDown would upset the counts in Leftovers.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string Read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Everything in the folder but what the test made: a writer's temporary left behind.
    int Leftovers(int made) const {
        // The iterator does not go into subfolders: a subfolder counts as one entry, and so does a
        // link. A negative result means something the test made has gone.
        int n = 0;
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir)) ++n;
        return n - made;
    }

    fs::path dir;
};

struct stat Lstat(const fs::path& p) {
    // lstat describes the name itself and does not follow a link. The zeroed struct gives defined
    // values even when the call fails.
    struct stat st {};
    lstat(p.c_str(), &st);
    return st;
}

TEST_F(WholeFile, ATargetThatIsNoRegularFileIsRefusedAndStaysWhatItWas) {
    struct Case {
        const char* what;
        bool (*make)(const fs::path&);
    } cases[] = {
        {"folder", [](const fs::path& p) { return fs::create_directory(p); }},
        {"pipe", [](const fs::path& p) { return mkfifo(p.c_str(), 0600) == 0; }},
        {"socket",
         [](const fs::path& p) {
             const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un a{};
             a.sun_family = AF_UNIX;
             if (p.string().size() >= sizeof a.sun_path) return false;
             // copy adds no closing zero; the zeroed address provides it, since a longer path was
             // turned away above.
             p.string().copy(a.sun_path, sizeof a.sun_path - 1);
             const bool ok = bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
             // Closing the descriptor leaves the socket's name in the folder, and that name is the
             // target under test.
             close(fd);
             return ok;
         }},
        // The same device numbers as the "full" device; made here, never touched there.
        {"character device",
         [](const fs::path& p) { return geteuid() == 0 && mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path target = dir / "target.dat";
        const fs::path link = dir / "link.dat";
        // Both names are used again by each case, so what the previous one made must go first;
        // remove_all also takes the folder case.
        fs::remove_all(target);
        fs::remove_all(link);
        if (!c.make(target)) {
            if (std::string(c.what) == "character device") continue;  // only root may make one
            FAIL() << "could not make the target";
        }
        fs::create_symlink(target, link);
        const struct stat before = Lstat(target);
        EXPECT_NE(WholeFileTargetProblem(target.string()), "");
        EXPECT_NE(WholeFileTargetProblem(link.string()), "");
        EXPECT_FALSE(WriteFileWhole(target.string(), "1\n"));
        EXPECT_FALSE(WriteFileWhole(link.string(), "1\n"));  // nor through a link to it
        const struct stat after = Lstat(target);
        // Mode, inode and device number together show that the target was not replaced: a file
        // renamed over it would bring another inode and the type of a regular file.
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_rdev, before.st_rdev);
        EXPECT_TRUE(fs::is_symlink(link));
        // The two entries are the target and the link.
        EXPECT_EQ(Leftovers(2), 0);
    }
}

TEST_F(WholeFile, ALinkIsWrittenThroughAndStaysALink) {
    fs::create_directories(dir / "elsewhere");
    std::ofstream(dir / "elsewhere" / "mouse.dat") << "3\n";
    fs::create_symlink("elsewhere/mouse.dat", dir / "mouse.dat");  // relative, as people make them
    fs::create_symlink("mouse.dat", dir / "again.dat");            // a link to the link
    fs::create_symlink("elsewhere/new.dat", dir / "new.dat");      // a link to nothing yet

    EXPECT_EQ(WholeFileTargetProblem((dir / "mouse.dat").string()), "");
    ASSERT_TRUE(WriteFileWhole((dir / "mouse.dat").string(), "7\n"));
    // This goes through two links, again.dat to mouse.dat to elsewhere/mouse.dat, so the 8
    // replaces the 7 written just before.
    ASSERT_TRUE(WriteFileWhole((dir / "again.dat").string(), "8\n"));
    ASSERT_TRUE(WriteFileWhole((dir / "new.dat").string(), "9\n"));
    for (const char* name : {"mouse.dat", "again.dat", "new.dat"}) EXPECT_TRUE(fs::is_symlink(dir / name)) << name;
    EXPECT_EQ(Read(dir / "elsewhere" / "mouse.dat"), "8\n");
    EXPECT_EQ(Read(dir / "elsewhere" / "new.dat"), "9\n");
    // Four entries are expected: the folder elsewhere and three links. Files inside elsewhere are
    // not counted.
    EXPECT_EQ(Leftovers(4), 0);
}

TEST_F(WholeFile, ARewrittenFileKeepsItsPermissions) {
    const fs::path p = dir / "score0.dat";
    std::ofstream(p) << "1\n";
    // Mode 0640 is neither the 0600 of a mkstemp file nor the common default 0644, so a
    // replacement that did not take over the old mode would show.
    fs::permissions(p, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteFileWhole(p.string(), "2\n"));
    EXPECT_EQ(fs::status(p).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(WholeFile, TwoWritersAtOnceNeverLeaveATornFile) {
    const fs::path p = dir / "save00.dat";
    // The contents differ in both letter and length, so a mixture, a cut-off file or a short text
    // with the tail of the long one equals neither.
    const std::string a(300, 'a'), b(200, 'b');
    std::atomic<bool> done{false};
    std::atomic<int> torn{0}, failed{0};
    auto writer = [&](const std::string& content) {
        for (int i = 0; i < 400; ++i)
            if (!WriteFileWhole(p.string(), content)) ++failed;
    };
    std::thread reader([&] {
        while (!done) {
            const std::string now = Read(p);
            // Until the first write lands there is no file and Read returns an empty string, so
            // empty reads are not counted as torn.
            if (!now.empty() && now != a && now != b) ++torn;
        }
    });
    std::thread one(writer, a), two(writer, b);
    one.join();
    two.join();
    // The flag is set only after both writers have ended, so the reader keeps looking during all
    // 800 writes. It must be joined before torn is checked.
    done = true;
    reader.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(Leftovers(1), 0);
}

TEST_F(WholeFile, ANewFileNeverTakesTheNameOfOneThatExists) {
    const fs::path p = dir / "SS0001.bmp";
    {
        // The block ends this AtomicFile's life before the second one starts and before the folder
        // is counted.
        AtomicFile f(p.string());
        f.Write("first");
        EXPECT_EQ(f.CommitAsNew(), AtomicFile::Result::kWritten);
    }
    {
        AtomicFile f(p.string());
        f.Write("second");
        EXPECT_EQ(f.CommitAsNew(), AtomicFile::Result::kNameTaken);
    }
    EXPECT_EQ(Read(p), "first");
    EXPECT_EQ(Leftovers(1), 0);
}

TEST_F(WholeFile, AFullDiskKeepsTheOldFileAndLeavesNothingBehind) {
    const fs::path p = dir / "zukan.dat";
    std::ofstream(p) << "old\n";
    {
        FullDisk full(8);
        // The content is 65 bytes, 64 digits and a newline. The old file is read back only after
        // the block has ended and full is gone.
        EXPECT_FALSE(WriteFileWhole(p.string(), std::string(64, '2') + "\n"));
    }
    EXPECT_EQ(Read(p), "old\n");
    EXPECT_EQ(Leftovers(1), 0);
    // An interrupted writer: its temporary goes, its content never shows.
    {
        // No commit is called, so the destructor alone ends this write.
        AtomicFile f(p.string());
        f.Write("new\n");
    }
    EXPECT_EQ(Read(p), "old\n");
    EXPECT_EQ(Leftovers(1), 0);
}

TEST_F(WholeFile, OnlyTheWritersOwnStaleTemporariesAreRemoved) {
    // A stale name here has a leading dot, the target's name, a dot, six characters and .tmp. Each
    // name in kept lacks some of that: zukan.dat.tmp has no leading dot, and .x.tmp has no
    // six-character part.
    const char* stale[] = {".zukan.dat.Ab12Cd.tmp", ".save07.dat.zzzzzz.tmp"};
    const char* kept[] = {"zukan.dat", "zukan.dat.tmp", "notes.tmp", ".hidden", ".x.tmp"};
    for (const char* n : stale) std::ofstream(dir / n) << "cut";
    for (const char* n : kept) std::ofstream(dir / n) << "mine";
    RemoveStaleTemporaries(dir.string());
    for (const char* n : stale) EXPECT_FALSE(fs::exists(dir / n)) << n;
    for (const char* n : kept) EXPECT_TRUE(fs::exists(dir / n)) << n;
}

}  // namespace

namespace {

// A power loss right after a save keeps it only when the rename has reached the disk,
// which takes a sync of the folder after it. Seen from outside with strace, on a write
// of one file made by this same test program.
TEST(WholeFileOnDisk, TheFolderIsSyncedAfterTheRename) {
    // The test plays two parts. With the variable set it is the traced child, which returns before
    // the code below, so it neither starts another strace nor clears the folder its parent is
    // using.
    if (const char* target = getenv("TARKOVEN_WRITE_ONE")) {
        // The traced run: one write, nothing else.
        ASSERT_TRUE(WriteFileWhole(target, "12\n"));
        return;
    }
    if (system("strace -V > /dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    const fs::path dir = OwnTestFolder();
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path log = dir / "trace.txt";
    // The variable is set for the child alone, and the filter keeps the child to this one test.
    // The link /proc/self/exe is resolved here because inside the command "self" would be another
    // process.
    const std::string command = "TARKOVEN_WRITE_ONE=" + (dir / "savess.dat").string() +
                                " strace -qq -e trace=openat,fsync,rename,renameat2 -o " + log.string() + " " +
                                fs::read_symlink("/proc/self/exe").string() +
                                " --gtest_filter=WholeFileOnDisk.TheFolderIsSyncedAfterTheRename > /dev/null 2>&1";
    if (system(command.c_str()) != 0) GTEST_SKIP() << "strace cannot trace here";
    std::ifstream in(log);
    std::string line, folderFd;
    bool renamed = false, synced = false;
    while (std::getline(in, line)) {
        // The quote after savess.dat matches only a path that ends there; a temporary name that
        // continues after it does not count as the target.
        if (line.find("rename") != std::string::npos && line.find("savess.dat\"") != std::string::npos) renamed = true;
        // After the rename: the folder opened, then that descriptor synced.
        if (renamed && line.find("openat") != std::string::npos && line.find(dir.string() + "\"") != std::string::npos &&
            line.find("O_DIRECTORY") != std::string::npos)
            folderFd = line.substr(line.rfind('=') + 2);
        // rfind from position 0 asks whether the line starts with the call, and the bracket keeps
        // descriptor 5 from matching 50. Only a sync that returned 0 counts. The prefix test comes
        // first, so the line is long enough for size() - 3.
        if (!folderFd.empty() && line.rfind("fsync(" + folderFd + ")", 0) == 0 &&
            line.compare(line.size() - 3, 3, "= 0") == 0)
            synced = true;
    }
    EXPECT_TRUE(renamed);
    EXPECT_TRUE(synced);
    fs::remove_all(dir);
}

}  // namespace

namespace {

// A replay's scratch home needs no syncs; every file outside it keeps both, also one in a
// folder whose name only begins like the scratch one's, or reached through "..".
TEST(WholeFileOnDisk, OnlyFilesUnderTheUnsyncedFolderSkipTheSyncs) {
    if (const char* folder = getenv("TARKOVEN_WRITE_UNSYNCED")) {
        const fs::path dir = folder;
        SetUnsyncedFolder((dir / "Option").string());
        // The first two paths lie under Option. Option2 would pass a plain comparison of leading
        // characters, and Option/../d.dat really names a file beside Option.
        for (const char* name : {"Option/a.dat", "Option/sav/b.dat", "Option2/c.dat", "Option/../d.dat"})
            ASSERT_TRUE(WriteFileWhole((dir / name).string(), "12\n")) << name;
        return;
    }
    if (system("strace -V > /dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    const fs::path dir = OwnTestFolder();
    fs::remove_all(dir);
    // Making Option/sav also makes Option, which must exist for the path through ".." to resolve.
    for (const char* sub : {"Option/sav", "Option2"}) fs::create_directories(dir / sub);
    const fs::path log = dir / "trace.txt";
    const std::string command = "TARKOVEN_WRITE_UNSYNCED=" + dir.string() + " strace -qq -e trace=fsync -o " +
                                log.string() + " " + fs::read_symlink("/proc/self/exe").string() +
                                " --gtest_filter=WholeFileOnDisk.OnlyFilesUnderTheUnsyncedFolderSkipTheSyncs"
                                " > /dev/null 2>&1";
    if (system(command.c_str()) != 0) GTEST_SKIP() << "strace cannot trace here";
    std::ifstream in(log);
    int syncs = 0;
    for (std::string line; std::getline(in, line);) syncs += line.rfind("fsync(", 0) == 0;
    // Two files outside Option, two syncs each, make 4; wrongly taking either one as inside would
    // give 2.
    EXPECT_EQ(syncs, 4) << "c.dat and d.dat: the file and its folder each";
    // Skipping the syncs must not change the result, so all four files are read back, with d.dat
    // looked up where ".." leads.
    for (const char* name : {"Option/a.dat", "Option/sav/b.dat", "Option2/c.dat", "d.dat"}) {
        std::ifstream file(dir / name);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "12\n") << name;
    }
    fs::remove_all(dir);
}

}  // namespace
