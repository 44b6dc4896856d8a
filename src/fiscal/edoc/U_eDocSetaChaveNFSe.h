// The key of an RPS that the municipality issued while the document server saw it rejected, typed by the user so
// that the server takes the RPS as sent.
#pragma once

#include "frame/Frame.h"

class TF_eDocSetaChaveNFSe : public TFilter {
public:
    TF_eDocSetaChaveNFSe();

    void B_OKClick() override;

    TEdit edNFSe{this, {.chars = 12}};
    TEdit edChave{this, {.chars = 50}};
};

inline FormVar<TF_eDocSetaChaveNFSe> F_eDocSetaChaveNFSe;
