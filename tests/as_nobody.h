#pragma once

// Root passes every check of file permissions and of a device's exclusive use, so a test run
// as root (as CI and most developers' machines run them) would see none of those checks. These
// helpers let the step under test run as the user "nobody" instead.

#include <linux/capability.h>
#include <sys/fsuid.h>
#include <sys/syscall.h>
#include <unistd.h>

// The user and group "nobody".
inline constexpr uid_t kNobody = 65534;
inline constexpr gid_t kNobodyGroup = 65534;

// For the life of the object this thread meets the file system as the user "nobody" and has
// none of root's privileges in effect, so that folder and file permissions and a terminal's
// exclusive use (TIOCEXCL) hold for it as for anyone else. Only this thread changes; a user
// other than root meets these checks already and is left as it is.
class AsNobody final {
public:
    AsNobody()
    {
        if (::geteuid() != 0 || !capabilities(saved_))
            return;
        group_ = static_cast<gid_t>(::setfsgid(kNobodyGroup));
        ::setfsuid(kNobody);
        fileAccessChanged_ = ::setfsuid(static_cast<uid_t>(-1)) == kNobody;
        // What the thread is allowed to take up again stays; none of it is in effect.
        Capabilities none = saved_;
        none.data[0].effective = none.data[1].effective = 0;
        privilegesDropped_ = setCapabilities(none);
    }
    ~AsNobody()
    {
        // Allowed without privileges: these are the thread's own user and group.
        if (fileAccessChanged_) {
            ::setfsuid(0);
            ::setfsgid(group_);
        }
        if (privilegesDropped_)
            setCapabilities(saved_);
    }
    AsNobody(const AsNobody &) = delete;
    AsNobody &operator=(const AsNobody &) = delete;

    // Whether the checks now hold for this thread; when not, the test cannot show them here.
    bool checksHold() const { return ::geteuid() != 0 || (fileAccessChanged_ && privilegesDropped_); }

private:
    struct Capabilities {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    };
    static bool capabilities(Capabilities &out) { return ::syscall(SYS_capget, &out.header, out.data) == 0; }
    static bool setCapabilities(Capabilities caps) { return ::syscall(SYS_capset, &caps.header, caps.data) == 0; }

    Capabilities saved_;
    gid_t group_ = 0;
    bool fileAccessChanged_ = false;
    bool privilegesDropped_ = false;
};
