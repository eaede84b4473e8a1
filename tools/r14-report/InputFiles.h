#pragma once

#include <QString>
#include <sys/types.h>
#include <vector>

struct ReportRequest;

// The files a run of r14-report reads and must never write over: the embedded database
// named by the connection text's "SERVER NAME" (a path or "sqlite:PATH") and the connection
// file. Each is known by what it resolves to (device and inode), so an output reaching it by
// another name (a symbolic or hard link, a path through "..") is known as well.
class InputFiles {
public:
    // `connectionFile` empty: the connection text came from the environment.
    InputFiles(const QString& connectionFile, const QString& connectionText);

    // Throws UsageError naming the input that writing `path` would destroy.
    void refuseAsOutput(const QString& path) const;

private:
    struct Input {
        QString what;
        QString path;
        dev_t device;
        ino_t inode;
    };
    void add(const QString& what, const QString& path);

    std::vector<Input> m_inputs;
};

// Refuses, before anything is read, an output the request would write over one of the inputs:
// its file and, for page images, every page name that already stands in the folder.
void refuseOutputsOverInputs(const ReportRequest& request, const InputFiles& inputs);
