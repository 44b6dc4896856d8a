// The banks' collection files. TBolCobranca has seen to it that there is a title to write, or three lines to read.
#pragma once

#include "finance/boleto/Cobranca.h"
#include "finance/boleto/bancos/Bancos.h"

struct ArquivosDoBanco {
    bool (*GerarRemessa)(const Banco& banco, const TBolCobranca& ACobranca, QStringList& Remessa);
    bool (*LerRetorno)(const Banco& banco, TBolCobranca& ACobranca, const QStringList& Retorno);
};

/// Bank 341's CNAB400, which bank 653 uses too.
extern const ArquivosDoBanco ArquivosItau;
/// CNAB240 or CNAB400, by the collection's layout.
extern const ArquivosDoBanco ArquivosCaixa;
/// Does nothing, and says so.
extern const ArquivosDoBanco SemArquivos;

QStringList GerarRemessaItau(const Banco& banco, const TBolCobranca& cobranca);
void LerRetornoItau(const Banco& banco, TBolCobranca& cobranca, const QStringList& retorno);

// Bank 104's.
QStringList GerarRemessaCNAB240(const Banco& banco, const TBolCobranca& cobranca);
QStringList GerarRemessaCNAB400(const Banco& banco, const TBolCobranca& cobranca);
void LerRetornoCNAB240(const Banco& banco, TBolCobranca& cobranca, const QStringList& retorno);
void LerRetornoCNAB400(const Banco& banco, TBolCobranca& cobranca, const QStringList& retorno);

inline constexpr char InicioRetorno400[] = "02RETORNO01COBRANCA";

/// The message takes the bank's code and name.
[[noreturn]] void ErroDoBanco(const char* mensagem, const Banco& banco);
[[noreturn]] void NaoERetorno(const TBolCobranca& cobranca, const char* layout = "");
/// Clears the titles and refuses an empty return.
void ConfereRetorno(TBolCobranca& cobranca, const QStringList& retorno);
/// The same, and refuses a return whose first record is not `largura` columns wide.
void ConfereTamanhoRetorno(TBolCobranca& cobranca, const QStringList& retorno, qsizetype largura);
/// Every record of a return is of the layout's width, so that no value is read from the wrong columns; only a trailer
/// that closes the file, which carries nothing that is read, may differ. Raises, naming the first line that is not, or
/// naming a second header or an early trailer: a return is one file.
void ConfereLarguras(const QStringList& retorno, qsizetype largura);
