// Unibanco's payment return: lines of 500 columns, of record type 1 or 2; the sub-type of a type-2 line says where its
// fields stand, 6 being the taxes (DARF or GPS).
#include "finance/payments/retorno/Leitores.h"
#include "finance/payments/retorno/Retorno.h"

#include "finance/cnab/Record.h"

namespace {

// The first columns of a type-2 line's fields, counted from 1. A 0 marks a field that the layout
// lacks: the reader tests agencia before it reads the account, and gives the taxes a fixed bank
// instead of reading one.
struct Posicoes {
    int chave, fornecedor, banco, agencia, conta, digitoConta, vencimento, pagamento;
    std::array<int, 5> codigos;
};

const std::array<int, 5> CodigosComuns{384, 386, 388, 400, 402};

// Sub-types 0 to 4, 7 and 8; 9; and 6. Their keys end at 93, 245 and 367.
const Posicoes Comum{79, 106, 44, 48, 52, 325, 253, 351, CodigosComuns};
const Posicoes Subtipo9{231, 106, 44, 0, 0, 0, 253, 100, {378, 380, 383, 385, 387}};
// Due date and payment date share column 351, since a tax line carries one date for both.
const Posicoes Tributo{357, 13, 0, 2, 6, 12, 351, 351, CodigosComuns};

// Gives the address of one of the three constants above, or null for a sub-type that is not read.
// The caller compares these addresses to tell the layouts apart, so a copy would not do.
const Posicoes* DoSubtipo(const QString& subtipo)
{
    if (subtipo == "9")
        return &Subtipo9;
    if (subtipo == "6")
        return &Tributo;
    // The size is tested too because contains() is true for an empty text.
    return QString("0123478").contains(subtipo) && subtipo.size() == 1 ? &Comum : nullptr;
}

} // namespace

void ProcessarRetornoUnibanco(F_Processar_Retorno_Var& F_Processar_Retorno)
{
    LeituraRetorno leitura(
        F_Processar_Retorno, 500,
        [](const QString& linha, int indice, int) {
            // The records of type 1 and 2 are the ones held to the width of 500 columns; the loop
            // below picks its lines by the same two types, so the two tests must change together.
            return indice > 0 && (linha.startsWith('1') || linha.startsWith('2'));
        },
        RegistroZero, "/*PRG #7973*/");
    int processados = 0;
    for (int indice = 1; indice < leitura.L(); ++indice) {
        const LinhaRetorno linha{leitura.Linha(indice), indice + 1};
        const QString registro = linha.Bruto(1, 1);
        if (registro != "1" && registro != "2")
            continue;
        // Counted before the look-up, so a record without an item, or of a sub-type that is not
        // read, uses up its ID: with the second of three skipped, the rows are 1 and 3.
        const int id = ++processados;

        Colunas colunas{{"ID", id}, {"TIPO_DOCUMENTO", 0}, {"CODIGO_BANCO", 409}};
        QString vencimento, pagamento;
        Ordem ordem = Ordem::DiaMesAno;
        std::optional<ItemRetorno> item;
        QString primeiroCodigo;
        // Has no value yet: each branch below sets it or leaves the line with continue.
        int processar;
        QString chave;
        if (registro == "1") {
            // The key is kept as text because NUMERO_PAGAMENTO shows it as the line carries it;
            // the look-up takes its number.
            chave = linha.Chave(273, 282);
            if (!(item = leitura.Item(ChaveNumerica(chave))))
                continue;
            const Variant banco = linha.Numero(215, 217), conta = linha.Numero(199, 204);
            const QString fornecedor = linha.Texto(165, 194), agencia = linha.Texto(195, 198);
            const QString digito = linha.Texto(205, 205);
            colunas.insert(colunas.end(), {{"FORNECEDOR", fornecedor},
                                           {"BANCO", banco},
                                           {"AGENCIA", agencia},
                                           {"CONTA_CORRENTE", conta},
                                           {"DIGITO_CONTA_CORRENTE", digito},
                                           {"CAMPO_TOTAL", banco.AsString() + "/" + agencia + "/" + conta.AsString() +
                                                               "-" + digito + "/" + fornecedor},
                                           {"VALOR_DOCUMENTO", linha.Valor(405, 417)},
                                           {"VALOR_PAGAMENTO", linha.Valor(488, 500)}});
            // A type-1 line is accepted by "17" or "22". It leaves primeiroCodigo empty, so it can
            // end up OK or without a SITUACAO, but not rejected.
            processar = QStringList{"17", "22"}.contains(linha.Texto(376, 377)) ? 1 : 0;
            vencimento = linha.Texto(399, 404);
            pagamento = linha.Texto(378, 383);
        } else {
            const QString subtipo = linha.Bruto(65, 65);
            const Posicoes* p = DoSubtipo(subtipo);
            if (!p)
                continue;
            const bool tributo = p == &Tributo;
            // A tax key has 11 columns, 357 to 367; the others have 15, such as 79 to 93.
            chave = linha.Chave(p->chave, p->chave + (tributo ? 10 : 14));
            if (!(item = leitura.Item(ChaveNumerica(chave))))
                continue;
            const QString fornecedor = linha.Texto(p->fornecedor, p->fornecedor + 29);
            const Variant banco = tributo ? Variant(409) : linha.Numero(p->banco, p->banco + 3);
            // A type-2 line has one amount, which serves as both document and payment value. Valor
            // raises when it is empty, and that stops the run.
            colunas.insert(colunas.end(), {{"FORNECEDOR", fornecedor},
                                           {"BANCO", banco},
                                           {"VALOR_DOCUMENTO", linha.Valor(66, 78)},
                                           {"VALOR_PAGAMENTO", linha.Valor(66, 78)}});
            if (p->agencia) {
                colunas.insert(colunas.end(), {{"AGENCIA", linha.Texto(p->agencia, p->agencia + 3)},
                                               {"CONTA_CORRENTE", linha.Numero(p->conta, p->conta + (tributo ? 5 : 9))},
                                               {"DIGITO_CONTA_CORRENTE", linha.Texto(p->digitoConta, p->digitoConta)}});
                // Sub-type 9 has no agency and does not get this far, so the fixed column 324 is
                // read for the common layout alone.
                if (!tributo)
                    colunas.emplace_back("DIGITO_AGENCIA", linha.Texto(324, 324));
            }
            // ContaExibida builds its text from the columns gathered so far, so bank, agency,
            // account and digits must be in before this call. A tax whose column 334 is neither
            // "1" nor "2" gets no CAMPO_TOTAL.
            if (p == &Comum)
                colunas.emplace_back("CAMPO_TOTAL", ContaExibida(colunas));
            else if (p == &Subtipo9)
                colunas.emplace_back("CAMPO_TOTAL", banco.AsString() + "/" + fornecedor);
            else if (const QString imposto = linha.Bruto(334, 334); imposto == "1" || imposto == "2")
                colunas.emplace_back("CAMPO_TOTAL",
                                     banco.AsString() + (imposto == "1" ? "/DARF/" : "/GPS/") + fornecedor);
            for (int i = 0; i < 5; ++i)
                colunas.emplace_back(QString("IR%1").arg(i + 1), linha.Texto(p->codigos[i], p->codigos[i] + 1));
            primeiroCodigo = linha.Texto(p->codigos[0], p->codigos[0] + 1);
            processar = linha.Texto(376, 377) == "52" ? 1 : 0;
            vencimento = linha.Texto(p->vencimento, p->vencimento + 5);
            pagamento = linha.Texto(p->pagamento, p->pagamento + 5);
            // The taxes keep their dates year first.
            if (tributo)
                ordem = Ordem::AnoMesDia;
        }
        // An invalid due date just stays empty, whereas an invalid payment date of an accepted
        // payment raises below.
        colunas.insert(colunas.end(), {{"NUMERO_PAGAMENTO", chave},
                                       {"PROCESSAR", processar},
                                       {"DATA_VENCIMENTO", DataOuNada(vencimento, ordem)}});
        // The first occurrence code outweighs processar: a line with "52" and "BD" is REJEITADO
        // though PROCESSAR is 1. With no code and processar 0 the situation stays empty. The
        // rejection is tested first, so its date is not read and may be blank.
        if (!SemPagamento(pagamento)) {
            if (!primeiroCodigo.isEmpty())
                colunas.emplace_back("SITUACAO", "REJEITADO");
            else if (processar == 1)
                // The day that the bank paid, written day first as the line's due date is; the taxes carry none but
                // their due date, year first.
                colunas.insert(colunas.end(),
                               {{"SITUACAO", "OK"}, {"DATA_PAGAMENTO", DataPagamento(pagamento, ordem)}});
        }
        leitura.Insere(*item, colunas);
    }
    leitura.Termina(true);
}
