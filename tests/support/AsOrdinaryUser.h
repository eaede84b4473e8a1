#pragma once

#include <unistd.h>

// Root reads and writes any file whatever its permissions: a check of an unreadable file or an
// unwritable folder runs, while this lives, as an ordinary user (nobody). Only the effective
// user changes, so the test gets its rights back.
class AsOrdinaryUser {
public:
    explicit AsOrdinaryUser(bool wanted = true) {
        if (wanted && ::geteuid() == 0)
            m_switched = ::seteuid(65534) == 0;
    }
    ~AsOrdinaryUser() {
        if (m_switched)
            static_cast<void>(::seteuid(0));
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool m_switched = false;
};
