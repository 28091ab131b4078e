#include "platform/printer_sink.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

#include "platform/printer_wait.h"

namespace {

bool can_take_bytes(int fd) {
    pollfd descriptor{fd, POLLOUT, 0};
    // An error or a hang-up counts too: the next write reports it.
    return ::poll(&descriptor, 1, 0) > 0 && descriptor.revents != 0;
}

class FileSink final : public PrinterSink {
public:
    explicit FileSink(int fd) : fd_(fd) {}
    ~FileSink() override {
        if (fd_ >= 0) ::close(fd_);
    }

    bool write(std::string_view bytes, uint64_t& accepted_bytes) override {
        if (outcome_ != PrintOutcome::Printed) return false;
        switch (write_to_printer(fd_, bytes, accepted_bytes)) {
            case PrinterWriteEnd::Done:
                return true;
            case PrinterWriteEnd::Stopped:
                outcome_ = PrintOutcome::Stopped;
                return false;
            case PrinterWriteEnd::Failed:
            case PrinterWriteEnd::TimedOut:
                outcome_ = PrintOutcome::Failed;
                return false;
        }
        return false;
    }

    PrintOutcome close() override {
        // A file system may report a failed write only when the file closes.
        const bool closed = ::close(fd_) == 0;
        fd_ = -1;
        if (!closed && outcome_ == PrintOutcome::Printed) outcome_ = PrintOutcome::Failed;
        return outcome_;
    }

private:
    int fd_ = -1;
    PrintOutcome outcome_ = PrintOutcome::Printed;
};

}  // namespace

PrinterWriteEnd write_to_printer(int fd, std::string_view bytes, uint64_t& accepted_bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n > 0) {
            accepted_bytes += static_cast<uint64_t>(n);
            bytes.remove_prefix(static_cast<size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            switch (printer_wait_until([fd] { return can_take_bytes(fd); }, fd)) {
                case PrinterWaitEnd::Ready:
                    continue;
                case PrinterWaitEnd::Escape:
                    return PrinterWriteEnd::Stopped;
                case PrinterWaitEnd::TimedOut:
                    return PrinterWriteEnd::TimedOut;
            }
        }
        // A full disk, a closed pipe (EPIPE, with SIGPIPE ignored) or a
        // device error: the rest of the job cannot arrive.
        return PrinterWriteEnd::Failed;
    }
    return PrinterWriteEnd::Done;
}

std::unique_ptr<PrinterSink> make_file_sink(int fd) {
    return std::make_unique<FileSink>(fd);
}
