// Settings and enumerations that the NF-e, CT-e and MDF-e engines share.
#pragma once

#include <QString>

#include <optional>
#include <span>

enum TAmbienteKind { akProducao, akHomologacao };
enum TCertificadoKind { ckMemory, ckLocalMachine, ckFile, ckActiveDiretory, ckSmartCard };
enum TUseTLS { utNoTLSSupport, utUseImplicitTLS, utUseRequireTLS, utUseExplicitTLS };
enum TImprimirFrenteVersoKind { fvDesabilitado, fvVertical, fvHorizontal };

/// The tpAmb of a request: "1" production, "2" test.
QString AmbienteToStr(TAmbienteKind ambiente);

QString CertificadoKindToStr(TCertificadoKind tipo);
/// An unknown text gives ckFile.
TCertificadoKind StrToCertificadoKind(const QString& texto);

QString UseTLSToStr(TUseTLS modo);
/// An unknown text raises.
TUseTLS StrToUseTLS(const QString& texto);

QString ImprimirFrenteVersoToStr(TImprimirFrenteVersoKind modo);
/// An unknown text gives fvDesabilitado.
TImprimirFrenteVersoKind StrToImprimirFrenteVerso(const QString& texto);

/// The position of a text among an enumeration's names, in any letter case.
std::optional<int> IndiceDoNome(std::span<const char* const> nomes, const QString& texto);

/// The IBGE code of a state, or "91" for "AN", the national environment; empty for anything else.
QString CodigoIbgeUF(const QString& sigla);

struct TKitEmailSettings {
    QString ServidorSmtp;
    QString EmailRemetente;
    QString EmailDestinatario;
    QString Usuario;
    QString Senha;
    QString Assunto;
    QString Mensagem;
    QString CCo;
    QString CC;
    int Porta = 0;
    int TimeOut = 0; ///< milliseconds
    int QtdeTentativas = 0;
    bool Autenticacao = false;
    bool ConteudoHtml = false;
    bool UseSecureBlackBox = false; ///< kept for the settings file; there is one mail client here
    /// A login goes over TLS until the settings file names another mode, as that file's own default does.
    TUseTLS UseTLS = utUseRequireTLS;
    /// The MDF-e kit's: whether an MDF-e, not an event, goes with its DAMDFE as PDF. The other engines keep their
    /// flag on the component, where their settings files have it.
    bool AnexarDAMDFEPDF = false;
};
