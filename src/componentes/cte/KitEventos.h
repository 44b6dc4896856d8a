// The frame of the CT-e events: the state codes, the event's id, the schema folder of the manual's version, and the
// small text routines that the event requests and replies need.
#pragma once

#include "componentes/cte/KitCustomCTe.h"

namespace cte {

class TKitEventos : public TKitCustomCTe {
public:
    using TKitCustomCTe::TKitCustomCTe;

    /// The event's date-time and sequence that an owner may keep here; no operation of the kit reads them.
    virtual TDateTime GetDataHoraEvento() const { return FDataHoraEvento; }
    virtual void SetDataHoraEvento(TDateTime aDataHoraEvento) { FDataHoraEvento = aDataHoraEvento; }
    virtual int GetSeqEvento() const { return FSeqEvento; }
    virtual void SetSeqEvento(int aSeqEvento) { FSeqEvento = aSeqEvento; }

    /// "ID" + type + key + the sequence padded with zeros: to 3 digits in 4.00, to 2 before it.
    virtual QString GerarIdEvento(const QString& aChaveCTe, const QString& aTpEvento, const QString& aSeqEvento) const;
    /// The schemas' folder + the version's text + "\".
    QString PastaEsquemasVersao() const;
    /// Double blanks out of the signature's parts, the first plain declaration and every CR LF out of the text.
    virtual QString LimparXmlAssinado(const QString& xml) const;
    virtual QString LimparEspacosAssinatura(const QString& xml) const;
    virtual QString GetNamespaceCTe() const { return NamespaceCTe; }

protected:
    void PreencherLocais() override;

private:
    TDateTime FDataHoraEvento;
    int FSeqEvento = 0;
};

/// Text routines of the event requests and replies.
struct TKitEventosXMLUtils {
    /// The `retEventoCTe` of a SOAP reply; the text itself when it is no envelope or has none. Never raises.
    static QString Eventos_DesenveloparSOAP(const QString& aXML);
    /// Without time zone: a text of that form as it is, none as now, any other parsed by the platform.
    static QString FormataDataHoraEvento(const QString& aDataHoraEvento);
    /// "yyyy-mm-ddThh:nn:ss-ff:ff", else EKitCTeCCeException.
    static QString FormataDataHoraEventoV300(const QString& aDataHoraEvento, const QString& aPathLogErro);
    /// The IBGE code of the state letters, in any case, "91" for the national environment; "" for others.
    static QString GetCodeUF(const QString& aUF);
    /// Between the first plain start tag and the first end tag.
    static QString GetValueTag(const QString& aTag, const QString& aTxt);
    static bool IsValidXml(const QString& aXml);
    /// The root element's XML; raises for a text that is not well formed.
    static QString RemoveHeaderXml(const QString& aXml);
    static bool SeguePadrao(const QString& aStr, const QString& aPadrao);
    /// An empty text counts as digits only.
    static bool SomenteDigitos(const QString& aTexto);
};

/// The 27 states, "AC=12" to "TO=17", in the order of the list.
const QStringList& EstadosIBGE();

} // namespace cte
