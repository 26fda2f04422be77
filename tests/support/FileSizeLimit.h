#pragma once
// A file size limit, as `ulimit -f` sets it, to make a save fail the way it
// fails on a full disk: a write past the limit fails with EFBIG ("File too
// large"), after writing what fits. SIGXFSZ, which would end the process, is
// ignored, so the write returns the error instead. Unix only. For a child
// process, see ChildLimits in CliProcess.h.

#include <csignal>
#include <sys/resource.h>

// Only the soft limit changes, so it can be raised again.
inline void LimitFileSize(rlim_t bytes)
{
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// The limit in this process for the length of a scope.
class TFileSizeLimit {
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_handler = ::signal(SIGXFSZ, SIG_IGN);
        LimitFileSize(bytes);
    }
    ~TFileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        ::signal(SIGXFSZ, m_handler);
    }
    TFileSizeLimit(const TFileSizeLimit &) = delete;
    TFileSizeLimit &operator=(const TFileSizeLimit &) = delete;

private:
    rlimit m_before{};
    void (*m_handler)(int) = SIG_DFL;
};
