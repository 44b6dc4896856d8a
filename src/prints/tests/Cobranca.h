// A collection test on the invoiced-notes browser: load list 1 invoiced, with order 7's two titles charged through
// Banco do Brasil (bank 1) and order 8's one through Bradesco (bank 237), and the boleto and duplicate prints
// reachable by their export names, as the library reaches them.
#pragma once

#include "prints/BoletosFormulario.h"
#include "prints/Duplicatas.h"
#include "sales/invoicing/faturamento/U_Faturamento.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada.h"
#include "sales/invoicing/faturamento/U_Nota_Faturada_Detalhe_Impressao.h"

#include "frame/Library.h"

#include "sales/invoicing/faturamento/testing/Romaneio.h"
#include "testing/PrintCapture.h"
#include "testing/Screen.h"

#include <map>

class Cobranca : public ScreenTest {
public:
    Cobranca()
    {
        // From here on Exportado answers the library calls. The destructor takes the hook away
        // again, so that a later test doesn't reach this class's tables through it.
        FindExport = Exportado;
        PreparaRomaneio(*this);
        // Set before the invoicing, because that is when order 8's title is made with the charge
        // of its order.
        Sql("UPDATE TALVO_VEN.PEDIDO SET ID_ESPECIE_COBRANCA = 2 WHERE SEQUENCIAL_PEDIDO = 8");
        FaturaRomaneio(1);
    }
    ~Cobranca() override { FindExport = nullptr; }

    // Also fills F_Nota_Faturada, which the duplicate routines take as their argument: a test that
    // calls one directly opens the browser here first.
    TF_Nota_Faturada& Notas()
    {
        auto& notas = Open(F_Nota_Faturada);
        notas.AbreRomaneio(1);
        return notas;
    }

    /// The titles of an order, by number.
    std::vector<Variant> Titulos(int pedido, const QString& coluna = "T.SEQUENCIAL_TITULO_RECEBER")
    {
        // Goes through the link table, so an order whose links were deleted gives an empty list
        // although its titles still exist; taking [0] needs a linked title. In number order, [0]
        // of order 7 is 7-01 and [1] is 7-02. A column that both tables have needs its T or R
        // prefix.
        return SelectColumn(
            "SELECT " + coluna +
            " FROM TALVO_FIN.TITULO_RECEBER T, TALVO_FIN.RELACIONAMENTO_TITULO_RECEBER R "
            "WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER AND R.SEQUENCIAL_PEDIDO = " +
            QString::number(pedido) + " ORDER BY T.NUMERO_TITULO");
    }

    Variant Titulo(qint64 titulo, const QString& coluna)
    {
        return SelectValue("SELECT " + coluna + " FROM TALVO_FIN.TITULO_RECEBER WHERE SEQUENCIAL_TITULO_RECEBER = " +
                           QString::number(titulo));
    }

private:
    using Boletos = void(TQuery*, TRDprint*);
    using Duplicatas = void(FormVar<TF_Nota_Faturada>*);

    // Gives a routine that takes references the pointer signature that the exports are called
    // with. Each routine gets its own plain function, whose address can stand in the table. Both
    // pointers must be set, as they are followed unchecked.
    template <void (*rotina)(TQuery&, TRDprint&)>
    static void Boleto(TQuery* titulos, TRDprint* impressora)
    {
        rotina(*titulos, *impressora);
    }
    template <void (*rotina)(FormVar<TF_Nota_Faturada>&)>
    static void Duplicata(FormVar<TF_Nota_Faturada>* form)
    {
        rotina(*form);
    }

    // The caller gets an untyped address and calls it with the signature it asked for, so a name
    // counts only together with the right function type. A known name asked for with the other
    // type gives null, just as an unknown name does.
    static void* Exportado(const QString& name, const std::type_info& signature)
    {
        static const std::map<QString, Boletos*> boletos{
            {"ex_imprime_boletos_nota_saida_banco_do_brasil", &Boleto<ImprimeBoletosBancoDoBrasil>},
            {"ex_imprime_boletos_nota_saida_bradesco", &Boleto<ImprimeBoletosBradesco>},
            {"ex_imprime_boletos_nota_saida_credinosp", &Boleto<ImprimeBoletosCredinosp>},
            {"ex_imprime_boletos_nota_saida_real", &Boleto<ImprimeBoletosReal>},
            {"ex_impressao_boleto_mirbach", &Boleto<ImprimeBoletoMirbach>},
        };
        static const std::map<QString, Duplicatas*> duplicatas{
            {"ex_impressao_duplicata_halvern", &Duplicata<ImprimeDuplicataHalvern>},
            {"ex_impressao_duplicata_orlesca", &Duplicata<ImprimeDuplicataOrlesca>},
            {"ex_impressao_duplicata_bramwick", &Duplicata<ImprimeDuplicataBramwick>},
            {"ex_impressao_duplicata_gastrum", &Duplicata<ImprimeDuplicataGastrum>},
            {"ex_impressao_duplicata_mirbach", &Duplicata<ImprimeDuplicataMirbach>},
        };
        if (signature == typeid(Boletos) && boletos.count(name))
            return reinterpret_cast<void*>(boletos.at(name));
        if (signature == typeid(Duplicatas) && duplicatas.count(name))
            return reinterpret_cast<void*>(duplicatas.at(name));
        return nullptr;
    }
};
