#pragma once

#include "foundation/file/volume.h"

#include <map>
#include <vector>

namespace tovel {
class ThreadPool;
}

namespace brevo {

class File;

/// Knows the volumes by name and runs background reads. Main thread only.
class FileManager {
public:
    /// Makes the one instance, unless it exists, with the working directory as the default volume
    /// "VOL". At most `maxReads` reads run on `pool` at once; without a pool `execute` does them.
    static FileManager* create(tovel::ThreadPool* pool, int maxReads);
    /// Stops all reads and deletes the instance, if there is one.
    static void destroy();
    /// Null before `create` and after `destroy`.
    static FileManager* getInstance();

    /// The volume stays the caller's. False for null and for a name that is taken.
    bool registerVolume(const Volume* volume, std::string_view name);
    void unregisterVolume(std::string_view name);
    /// Names the volume that file names without a "volume:" prefix belong to.
    void setDefaultVolume(std::string_view name) { defaultVolume_ = name; }
    std::optional<FileLocation> find(std::string_view fileName) const;

    /// Call once a frame: starts waiting reads and runs the callbacks of those that are complete.
    void execute();
    /// Ends every read without its callback. No buffer is touched after this returns.
    void stopAll();

private:
    friend class File;
    friend class Volume;

    FileManager(tovel::ThreadPool* pool, int maxReads);

    void enqueue(File& file);
    void cancel(File& file);
    void forget(const Volume& volume);
    void startReads();
    File* findCompleteRead() const;

    tovel::ThreadPool* pool_;
    size_t maxReads_;
    std::map<std::string, const Volume*, std::less<>> volumes_;
    std::string defaultVolume_;
    std::vector<File*> waiting_; ///< Highest priority first.
    std::vector<File*> running_;
    VolumePlain workingDirectory_{"."};
};

} // namespace brevo
