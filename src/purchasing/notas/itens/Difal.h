// The DIFAL tab's sharing of the ICMS rate differential between the states, free of windows: the destination base,
// the poverty fund and the parts of the origin and the destination. The database's base and value come in.
#pragma once

#include <optional>

namespace item_entrada {

struct EntradaPartilha {
    /// Any form but "U" builds the destination base twice.
    bool duplaBase = false;
    /// D, I, P, F and Rd of the tab, in percent; the sharing already 100 when it was empty, the fund 0 when negative.
    double aliquotaDestino = 0, aliquotaInterestadual = 0, partilha = 100, pobreza = 0, reducaoDestino = 0;
    /// The item's ICMS base B.
    double base = 0;
    /// The database's DIFAL base r and value v for the form.
    double baseDifal = 0, valorDifal = 0;
};

struct Partilha {
    double baseDestino = 0, valorInicio = 0, valorDestino = 0, valorPobreza = 0;
};

/// The sharing of the differential. None when the destination base would divide by nothing: a destination rate of
/// 100 % or more where the double base is grossed up (a reduction or a fund above 0).
std::optional<Partilha> CalculaDifalPartilha(const EntradaPartilha& e);

} // namespace item_entrada
