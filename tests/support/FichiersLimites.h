#pragma once
// Runs a function as on a full disk: while it runs no file may grow past
// nOctets bytes (a write beyond fails with EFBIG instead of raising SIGXFSZ).
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

template <class F> auto AvecFichiersLimites(rlim_t nOctets, F fn)
{
    struct rlimit limite;
    EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &limite), 0);
    const auto ancienSignal = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit petite = limite;
    petite.rlim_cur = nOctets;
    EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &petite), 0);
    auto resultat = fn();
    ::setrlimit(RLIMIT_FSIZE, &limite);
    std::signal(SIGXFSZ, ancienSignal);
    return resultat;
}
