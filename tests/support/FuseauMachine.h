#pragma once
// The machine's time zone set for a test's scope, and TZ restored after it.
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

class CFuseauMachine
{
  public:
    explicit CFuseauMachine(const char* szTz)
    {
        if (const char* sz = std::getenv("TZ"))
            m_strAncien = sz;
        setenv("TZ", szTz, 1);
        tzset();
    }
    ~CFuseauMachine()
    {
        if (m_strAncien)
            setenv("TZ", m_strAncien->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    CFuseauMachine(const CFuseauMachine&) = delete;
    CFuseauMachine& operator=(const CFuseauMachine&) = delete;

  private:
    std::optional<std::string> m_strAncien;
};
