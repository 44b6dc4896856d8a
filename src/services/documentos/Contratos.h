// Views with named accessors of the document services' contracts that the freight screen fills and reads, for the
// elements that it touches. The envelopes and the load's protocols are the cargo service's views
// (services/cargo/Contratos.h). A view holds no object: the tree belongs to its root.
#pragma once

#include "services/wire/Typed.h"

namespace documentos {

/// Embarcador.NFe.TokenNF: an uploaded NF-e, named by the token that the upload returned.
class TokenNF : public wire::Typed<TokenNF> {
public:
    static constexpr const char* Key = "Embarcador.NFe.TokenNF";
    using Typed::Typed;

    QString Get_Token() const { return Text("Token"); }
    const TokenNF& Set_Token(const QString& value) const { return Set("Token", value); }
    bool Stored_Token() const { return IsStored("Token"); }
    QString Get_TipoNotaFiscalIntegrada() const { return ValueName("TipoNotaFiscalIntegrada"); }
    const TokenNF& Set_TipoNotaFiscalIntegrada(const QString& value) const
    {
        return SetName("TipoNotaFiscalIntegrada", value);
    }
    bool Stored_TipoNotaFiscalIntegrada() const { return IsStored("TipoNotaFiscalIntegrada"); }
};

/// WebService.CTe.CTe: a CT-e that the platform issued for a load, with its files as asked for.
class CTe : public wire::Typed<CTe> {
public:
    static constexpr const char* Key = "WebService.CTe.CTe";
    using Typed::Typed;

    int Get_Numero() const { return int(Number("Numero")); }
    int Get_Serie() const { return int(Number("Serie")); }
    QString Get_Chave() const { return Text("Chave"); }
    /// As the platform writes it: "dd/mm/yyyy hh:mm:ss".
    QString Get_DataEmissao() const { return Text("DataEmissao"); }
    QString Get_SituacaoCTeSefaz() const { return ValueName("SituacaoCTeSefaz"); }
    /// The document's XML text.
    QString Get_XML() const { return Text("XML"); }
    bool Stored_XML() const { return IsStored("XML"); }
    /// The printed form, in base64.
    QString Get_PDF() const { return Text("PDF"); }
    bool Stored_PDF() const { return IsStored("PDF"); }
    /// The protocols of the load's orders that it covers.
    std::vector<qint64> Get_ProtocolosDePedidos() const { return Numbers("ProtocolosDePedidos"); }
};

/// WebService.MDFe.MDFe: an MDF-e that the platform issued for a load.
class MDFe : public wire::Typed<MDFe> {
public:
    static constexpr const char* Key = "WebService.MDFe.MDFe";
    using Typed::Typed;

    int Get_Numero() const { return int(Number("Numero")); }
    int Get_Serie() const { return int(Number("Serie")); }
    QString Get_Chave() const { return Text("Chave"); }
    QString Get_DataEmissao() const { return Text("DataEmissao"); }
    QString Get_StatusMDFe() const { return ValueName("StatusMDFe"); }
    QString Get_XML() const { return Text("XML"); }
    bool Stored_XML() const { return IsStored("XML"); }
    QString Get_PDF() const { return Text("PDF"); }
    bool Stored_PDF() const { return IsStored("PDF"); }
};

/// Any page of records: the count of all that the query found, and the items of this page.
class Pagina : public wire::Typed<Pagina> {
public:
    static constexpr const char* Key = nullptr;
    using Typed::Typed;

    int Get_NumeroTotalDeRegistro() const { return int(Number("NumeroTotalDeRegistro")); }
    template <class View>
    std::vector<View> Itens() const
    {
        return Items<View>("Itens");
    }
};

} // namespace documentos
