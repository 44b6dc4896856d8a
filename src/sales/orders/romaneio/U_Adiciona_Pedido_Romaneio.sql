-- The orders that may go on a load list. Both screens copy one of its members into Q_Pedidos: the sections EQUIPE or
-- REGIAO, FILTRO_DATA for the delivery-date filter, and ROMANEIO or CARREGAMENTO for the screen, are switched in code.
-- name: Pedidos
SELECT /*PRG# 0231*/ X.*,
       /*ROMANEIO(I)*/ DECODE(X.COMPOSICAO, 'S', 'Padrão', 'O', 'Sobre Preço', 'R', 'Repasse', 'M', 'Margem')
           DESCRICAO_COMPOSICAO, /*ROMANEIO(F)*/
       TALVO_VEN.CALCULA_PESO_ITENS_PEDIDO(X.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO
  FROM (SELECT PEDIDO.*,
               ROWNUM POSICAO,
               CLI.CGC CGC_CLIENTE,
               CLI.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
               ENT.FANTASIA,
               SC.SEQUENCIAL_SITUACAO_CLIENTE,
               SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,
               TP.NUMERO_TABELA,
               TP.DESCRICAO DESCRICAO_TABELA_PRECO,
               CP.CODIGO_CONDICAO_PAGAMENTO,
               CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,
               REP.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,
               EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
               CAT.DESCRICAO DESCRICAO_CATEGORIA,
               NVL(LE.CEP, CLI.CEP) CEP,
               CID.DESCRICAO CIDADE,
               CID.UF,
               NVL(LE.BAIRRO, CLI.BAIRRO) BAIRRO,
               (SELECT SUM(ROUND(CASE
                                     /*ROMANEIO(I)*/
                                     WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                                      AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                                         THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO
                                     WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                                         THEN DECODE(NVL(I.QUANTIDADE_EXPEDIDO, 0), 0, I.QUANTIDADE,
                                                     I.QUANTIDADE_EXPEDIDO) * I.VALOR_UNITARIO
                                     /*ROMANEIO(F)*/
                                     /*CARREGAMENTO(I)*/
                                     WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND PR.CODIGO_UNIDADE_MEDIDA = 'KG'
                                         THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO
                                     WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND I.QUANTIDADE_EXPEDIDO IS NULL THEN 0
                                     WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                                         THEN DECODE(I.QUANTIDADE_EXPEDIDO, 0, I.QUANTIDADE, I.QUANTIDADE_EXPEDIDO)
                                              * I.VALOR_UNITARIO
                                     /*CARREGAMENTO(F)*/
                                     ELSE I.QUANTIDADE * I.VALOR_UNITARIO
                                 END, 2))
                  FROM TALVO_VEN.ITEM_PEDIDO I, TALVO_VEN.PRODUTO PR
                 WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                   AND I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) VALOR_TOTAL,
               NVL((SELECT MAX(ECR.PEDIDO_MINIMO)
                      FROM TALVO_FIN.ESPECIE_COBRANCA_REPRES ECR
                     WHERE ECR.CODIGO_REPRESENTANTE = PEDIDO.CODIGO_REPRESENTANTE
                       AND ECR.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA), 0) PEDIDO_MINIMO,
               TC.COMPOSICAO,
               (SELECT COUNT(1)
                  FROM TALVO_VEN.PEDIDO P2, TALVO_FIN.REPRESENTANTE R2, TALVO_FIN.TIPO_COMISSAO T2,
                       TALVO_FIN.CLIENTE C2
                 WHERE P2.CODIGO_EMPRESA = PEDIDO.CODIGO_EMPRESA
                   /*EQUIPE(I)*/ AND P2.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA /*EQUIPE(F)*/
                   /*REGIAO(I)*/ AND P2.SEQUENCIAL_REGIAO_VENDA = PEDIDO.SEQUENCIAL_REGIAO_VENDA /*REGIAO(F)*/
                   /*MESMA_ENTREGA(I)*/ AND P2.DATA_ENTREGA = PEDIDO.DATA_ENTREGA /*MESMA_ENTREGA(F)*/
                   AND P2.DATA_EMISSAO = PEDIDO.DATA_EMISSAO
                   AND P2.SITUACAO <> 'C'
                   AND P2.SEQUENCIAL_ROMANEIO IS NULL
                   AND R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
                   AND T2.ID_TIPO_COMISSAO = R2.ID_TIPO_COMISSAO
                   AND T2.COMPOSICAO = 'R'
                   AND C2.CODIGO_CLIENTE = P2.CODIGO_CLIENTE
                   AND R2.ID_ENTIDADE = C2.ID_ENTIDADE) QTDE_MARCHANT,
               DECODE(PEDIDO.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB') FRETE,
               NVL(LE.ENDERECO, CLI.ENDERECO) || ' - ' || NVL(LE.NUMERO, CLI.NUMERO) || ' ,' ||
                   NVL(LE.CIDADE, CLI.CIDADE) LOCAL_ENTREGA
          FROM TALVO_VEN.PEDIDO PEDIDO,
               /*EQUIPE(I)*/ TALVO_VEN.EQUIPE_VENDA EQP, /*EQUIPE(F)*/
               TALVO_FIN.REPRESENTANTE REP,
               TALVO_FIN.CLIENTE CLI,
               TALVO_VEN.ENTIDADE ENT,
               TALVO_VEN.TABELA_PRECO TP,
               TALVO_VEN.CONDICAO_PAGAMENTO CP,
               TALVO_VEN.CATEGORIA_PEDIDO CAT,
               TALVO_FIN.SITUACAO_CLIENTE SC,
               TALVO_FIN.ESPECIE_COBRANCA EC,
               TALVO_FIN.CEP CEP,
               TALVO_FIN.CIDADE CID,
               TALVO_FIN.TIPO_COMISSAO TC,
               TALVO_FIN.LOCAL_ENTREGA LE
         WHERE PEDIDO.SEQUENCIAL_ROMANEIO IS NULL
           /*EQUIPE(I)*/ AND EQP.ID_EQUIPE_VENDA = PEDIDO.ID_EQUIPE_VENDA /*EQUIPE(F)*/
           AND REP.CODIGO_REPRESENTANTE(+) = PEDIDO.CODIGO_REPRESENTANTE
           AND CLI.CODIGO_CLIENTE = PEDIDO.CODIGO_CLIENTE
           AND ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
           AND TP.SEQUENCIAL_TABELA_PRECO(+) = PEDIDO.SEQUENCIAL_TABELA_PRECO
           AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
           AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
           AND SC.SEQUENCIAL_SITUACAO_CLIENTE(+) = CLI.SEQUENCIAL_SITUACAO_CLIENTE
           /*SITUACAO(I)*/ AND SC.SEQUENCIAL_SITUACAO_CLIENTE IS NOT NULL /*SITUACAO(F)*/
           AND EC.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
           AND CEP.CEP(+) = NVL(LE.CEP, CLI.CEP)
           AND CID.ID_CIDADE(+) = CEP.CODIGO_CIDADE
           AND TC.ID_TIPO_COMISSAO(+) = REP.ID_TIPO_COMISSAO
           AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA
           /*ROMANEIO(I)*/ AND PEDIDO.SITUACAO NOT IN ('C', 'R', 'E') AND PEDIDO.FECHADO = 1 /*ROMANEIO(F)*/
           /*CARREGAMENTO(I)*/ AND PEDIDO.SITUACAO <> 'C' /*CARREGAMENTO(F)*/
           AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
           /*EQUIPE(I)*/
           AND (EQP.CODIGO_EQUIPE_VENDA = :CODIGO_EQUIPE_VENDA OR :CODIGO_EQUIPE_VENDA = '0')
           /*EQUIPE(F)*/
           /*REGIAO(I)*/
           AND (PEDIDO.SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA OR :SEQUENCIAL_REGIAO_VENDA = 0)
           /*REGIAO(F)*/
           /*POR_SELECAO(I)*/
           AND (:FILTRAR_DATA = 0 OR PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL)
           /*POR_SELECAO(F)*/
           /*ROMANEIO(I)*/ AND (:VISUALIZA_PEDIDOS_USUARIO = 0 OR PEDIDO.USUARIO_DIGITACAO = USER) /*ROMANEIO(F)*/
           /*POR_EMISSAO(I)*/ AND PEDIDO.DATA_EMISSAO BETWEEN :DATA AND :DATA_FINAL /*POR_EMISSAO(F)*/
           /*FILTRO_DATA(I)*/
           AND PEDIDO.DATA_ENTREGA BETWEEN :DATA_INICIAL_FILTRO AND :DATA_FINAL_FILTRO
           /*FILTRO_DATA(F)*/
           AND NVL(PEDIDO.SITUACAO_SINTEGRA, 'X') NOT IN ('N', 'B')
           AND EXISTS (SELECT 1 FROM TALVO_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO)
           /*FILTRO_PEDIDOS*/) X
 WHERE NVL(X.VALOR_TOTAL, X.PEDIDO_MINIMO) >= X.PEDIDO_MINIMO
    OR (SELECT COUNT(*) FROM TALVO_FIN.ESPECIE_COBRANCA_CLIENTE E WHERE E.CODIGO_CLIENTE = X.CODIGO_CLIENTE) = 1
/* Clausula ORDER BY */
 ORDER BY X.SEQUENCIAL_PEDIDO, X.DATA_EMISSAO, X.VALOR_TOTAL, X.CODIGO_CLIENTE, X.FANTASIA, X.LOCAL_ENTREGA

-- The orders of the current load list, in loading order: those without a position (0) come last in the first screen
-- (as 9999) and first in the loading-order screen. QDTE_EXPEDIDO counts the batches of the whole list, or of each
-- order in the loading-order screen.
-- name: Q_Pedido_Romaneio
SELECT /*PRG# 0231*/ *
  FROM (SELECT V.*,
               TALVO_VEN.CALCULA_PESO_ITENS_PEDIDO(V.SEQUENCIAL_PEDIDO) PESO_TOTAL_PEDIDO,
               ROW_NUMBER() OVER (ORDER BY /*ROMANEIO(I)*/ DECODE(V.ORDEM_CARREGAMENTO, 0, 9999, /*ROMANEIO(F)*/
                                           V.ORDEM_CARREGAMENTO /*ROMANEIO(I)*/ ) /*ROMANEIO(F)*/,
                                           V.NUMERO_PEDIDO, V.DATA_EMISSAO, V.VALOR_TOTAL, V.CODIGO_CLIENTE,
                                           /*CARREGAMENTO(I)*/ V.FANTASIA, /*CARREGAMENTO(F)*/ V.LOCAL_ENTREGA) POSICAO,
               SUM(V.ITEM_EXPEDIDO) OVER (/*CARREGAMENTO(I)*/ PARTITION BY V.SEQUENCIAL_PEDIDO /*CARREGAMENTO(F)*/)
                   QDTE_EXPEDIDO
          FROM (SELECT PEDIDO.*,
                       CLI.CGC CGC_CLIENTE,
                       CLI.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,
                       ENT.FANTASIA,
                       /*ROMANEIO(I)*/ CLI.ID_ENTIDADE ID_ENTIDADE_CLIENTE, /*ROMANEIO(F)*/
                       SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,
                       TP.NUMERO_TABELA,
                       CP.CODIGO_CONDICAO_PAGAMENTO,
                       REP.RAZAO_SOCIAL RAZAO_SOCIAL_REPRESENTANTE,
                       NVL(LE.CEP, CLI.CEP) CEP,
                       CID.DESCRICAO CIDADE,
                       CID.UF,
                       NVL(LE.BAIRRO, CLI.BAIRRO) BAIRRO,
                       NVL((SELECT SUM(ROUND(CASE
                                                 /*ROMANEIO(I)*/
                                                 WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                                                  AND NVL(PR.CODIGO_UNIDADE_PESO, PR.CODIGO_UNIDADE_MEDIDA) = 'KG'
                                                     THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO
                                                 /*ROMANEIO(F)*/
                                                 /*CARREGAMENTO(I)*/
                                                 WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND PR.CODIGO_UNIDADE_MEDIDA = 'KG'
                                                     THEN I.QUANTIDADE * PR.PESO_BRUTO * I.VALOR_UNITARIO
                                                 /*CARREGAMENTO(F)*/
                                                 WHEN I.TIPO_UNIDADE_MEDIDA = 'U' AND I.QUANTIDADE_EXPEDIDO IS NULL
                                                     THEN 0
                                                 WHEN I.TIPO_UNIDADE_MEDIDA = 'U'
                                                     THEN DECODE(I.QUANTIDADE_EXPEDIDO, 0, I.QUANTIDADE,
                                                                 I.QUANTIDADE_EXPEDIDO) * I.VALOR_UNITARIO
                                                 ELSE I.QUANTIDADE * I.VALOR_UNITARIO
                                             END, 2))
                              FROM TALVO_VEN.ITEM_PEDIDO I, TALVO_VEN.PRODUTO PR
                             WHERE PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
                               AND I.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO), 0) VALOR_TOTAL,
                       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,
                       CAT.DESCRICAO DESCRICAO_CATEGORIA,
                       DECODE(PEDIDO.TIPO_FRETE, 'C', 'CIF', 'F', 'FOB') FRETE,
                       NVL(LE.ENDERECO, CLI.ENDERECO) || ' - ' || NVL(LE.NUMERO, CLI.NUMERO) || ' ,' ||
                           NVL(LE.CIDADE, CLI.CIDADE) LOCAL_ENTREGA,
                       (SELECT COUNT(*)
                          FROM TALVO_VEN.ITEM_PEDIDO_LOTE L, TALVO_VEN.ITEM_PEDIDO IP
                         WHERE L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
                           AND IP.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO) ITEM_EXPEDIDO,
                       (SELECT COUNT(*)
                          FROM TALVO_VEN.PEDIDO P2
                         WHERE P2.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO) QUANTIDADE_REGISTROS,
                       (SELECT COUNT(*)
                          FROM TALVO_VEN.PEDIDO P2, TALVO_FIN.REPRESENTANTE R2, TALVO_FIN.TIPO_COMISSAO T2,
                               TALVO_FIN.CLIENTE C2
                         WHERE P2.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO
                           AND R2.CODIGO_REPRESENTANTE = P2.CODIGO_REPRESENTANTE
                           AND T2.ID_TIPO_COMISSAO = R2.ID_TIPO_COMISSAO
                           AND T2.COMPOSICAO = 'R'
                           AND C2.CODIGO_CLIENTE = P2.CODIGO_CLIENTE
                           AND R2.ID_ENTIDADE = C2.ID_ENTIDADE) MARCHANT
                  FROM TALVO_VEN.PEDIDO PEDIDO,
                       TALVO_FIN.REPRESENTANTE REP,
                       TALVO_FIN.CLIENTE CLI,
                       TALVO_VEN.ENTIDADE ENT,
                       TALVO_VEN.TABELA_PRECO TP,
                       TALVO_VEN.CONDICAO_PAGAMENTO CP,
                       TALVO_VEN.CATEGORIA_PEDIDO CAT,
                       TALVO_FIN.SITUACAO_CLIENTE SC,
                       TALVO_FIN.ESPECIE_COBRANCA EC,
                       TALVO_FIN.CEP CEP,
                       TALVO_FIN.CIDADE CID,
                       TALVO_FIN.LOCAL_ENTREGA LE
                 WHERE PEDIDO.SEQUENCIAL_ROMANEIO > 0
                   AND REP.CODIGO_REPRESENTANTE(+) = PEDIDO.CODIGO_REPRESENTANTE
                   AND CLI.CODIGO_CLIENTE(+) = PEDIDO.CODIGO_CLIENTE
                   AND ENT.ID_ENTIDADE = CLI.ID_ENTIDADE
                   AND TP.SEQUENCIAL_TABELA_PRECO(+) = PEDIDO.SEQUENCIAL_TABELA_PRECO
                   AND CP.SEQUENCIAL_CONDICAO_PAGAMENTO(+) = PEDIDO.SEQUENCIAL_CONDICAO_PAGAMENTO
                   AND CAT.SEQUENCIAL_CATEGORIA_PEDIDO(+) = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO
                   AND SC.SEQUENCIAL_SITUACAO_CLIENTE(+) = CLI.SEQUENCIAL_SITUACAO_CLIENTE
                   AND EC.ID_ESPECIE_COBRANCA = PEDIDO.ID_ESPECIE_COBRANCA
                   AND CEP.CEP(+) = NVL(LE.CEP, CLI.CEP)
                   AND CID.ID_CIDADE(+) = CEP.CODIGO_CIDADE
                   AND LE.SEQUENCIAL_LOCAL_ENTREGA(+) = PEDIDO.SEQUENCIAL_LOCAL_ENTREGA
                   AND PEDIDO.CODIGO_EMPRESA = :CODIGO_EMPRESA
                   AND PEDIDO.SEQUENCIAL_ROMANEIO = :ROMANEIO) V)
/* Clausula WHERE */
/* Clausula ORDER BY */
 ORDER BY /*ROMANEIO(I)*/ DECODE(ORDEM_CARREGAMENTO, 0, 9999, /*ROMANEIO(F)*/ ORDEM_CARREGAMENTO
          /*ROMANEIO(I)*/ ) /*ROMANEIO(F)*/, NUMERO_PEDIDO, DATA_EMISSAO,
          VALOR_TOTAL, CODIGO_CLIENTE, /*CARREGAMENTO(I)*/ FANTASIA, /*CARREGAMENTO(F)*/ LOCAL_ENTREGA

-- name: Q_OrdemCarregamento
select /*PRG# 0231*/ max(ordem_carregamento) ordem_carregamento
  from talvo_ven.pedido
 where sequencial_romaneio = :sequencial_romaneio

-- name: Q_Marchant
SELECT /*PRG# 0231*/ COUNT(1) QUANTIDADE
  FROM TALVO_VEN.PEDIDO P, TALVO_FIN.REPRESENTANTE R, TALVO_FIN.TIPO_COMISSAO T, TALVO_FIN.CLIENTE C
 WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO
   AND R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE
   AND T.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO
   AND T.COMPOSICAO = 'R'
   AND C.CODIGO_CLIENTE = P.CODIGO_CLIENTE
   AND R.ID_ENTIDADE = C.ID_ENTIDADE

-- name: Q_VerificaRoteirizacao
SELECT X.POSSUI_ROTEIRIZACAO,
       DECODE(X.LAYOUT, 1, 'Roteirizador', 2, 'Roteirizador Visilog', 3, 'Pathfind') ROTEIRIZADOR,
       DECODE(X.POSSUI_ROTEIRIZACAO, 1,
              DECODE(X.LAYOUT, 1, 'Integrado pleo Roteirizador', 2, 'Integrado pleo Roteirizador Visilog', 3,
                     'Integrado pleo Pathfind')) DESCRICAO_ROTEIRIZACAO
  FROM (SELECT MAX(CASE WHEN NVL(PI.SITUACAO_INTEGRACAO, 'P') IN ('E', 'R') THEN 1 ELSE 0 END) POSSUI_ROTEIRIZACAO,
               MAX(NVL(PR.LAYOUT_EXPORTACAO_DADOS, 0)) LAYOUT
          FROM TALVO_VEN.PEDIDO P, TALVO_VEN.PEDIDO_INTEGRACAO PI, TALVO_VEN.PARAMETROS PR
         WHERE PI.SEQUENCIAL_PEDIDO(+) = P.SEQUENCIAL_PEDIDO
           AND PR.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA
           AND P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO) X

-- name: PermiteAlterarIntegrado
SELECT PERMITE_ALTERAR_ROM_INTEGRADO
  FROM TALVO_RH.FUNCIONARIO
 WHERE USERNAME = USER

-- name: RomaneiosAbertos
SELECT /*PRG# 0231*/ 1 FROM talvo_ven.romaneio WHERE usuario_visto = USER AND expedido = 0

-- name: PesquisaRomaneiosAbertos
SELECT /*PRG# 0231*/ sequencial_romaneio "Romaneio", data "Data"
  FROM talvo_ven.romaneio
 WHERE usuario_visto = USER
   AND expedido = 0

-- name: FiltrarPorPedido
select max(1) filtrar_por_pedido from talvo.clausula_in where chave = 2

-- name: FretePadrao
SELECT /*PRG# 0231*/ P.FRETE_PADRAO FROM TALVO_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA

-- name: InsereRomaneio
Insert /*PRG# 0231*/ Into Talvo_Ven.Romaneio
(Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida, Sequencial_Regiao_Venda, Usuario_visto, codigo_objeto_custo, codigo_modalidade_frete)
values(:Sequencial_Romaneio, :Codigo_Empresa, SYSDATE, :Data_Saida, :Sequencial_Regiao_Venda, :Usuario_visto, :codigo_objeto_custo, :frete)

-- name: BuscaObjetoCusto
SELECT /*PRG# 0231*/ CODIGO_OBJETO_CUSTO
  FROM TALVO_VEN.CATEGORIA_PEDIDO C,
       TALVO_VEN.PEDIDO P
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
   AND C.CODIGO_OBJETO_CUSTO         IS NOT NULL
   AND P.SEQUENCIAL_PEDIDO           = :SEQUENCIAL_PEDIDO

-- name: AtualizaOrdemCarregamento
update /*PRG# 0231*/ talvo_ven.pedido set ordem_carregamento = :ordem_carregamento
where sequencial_pedido = :sequencial_pedido 

-- name: Renumera
update /*PRG# 0231*/ talvo_ven.pedido set ordem_carregamento = :ordem
where sequencial_pedido = :pedido

-- name: RenumeraChaves
update /*PRG# 6544*/ talvo_ven.pedido set ordem_carregamento = :ordem
where sequencial_pedido in (select numero from talvo.clausula_in where chave = 0)

-- name: IncluiPedido
update /*PRG# 0231*/ talvo_ven.pedido set 
     sequencial_romaneio = :sequencial_romaneio, 
     usuario_inclusao_romaneio = :usuario_inclusao_romaneio,
     data_inclusao_romaneio = :data_inclusao_romaneio
where sequencial_pedido = :sequencial_pedido

-- name: IncluiPedidoOrdem
update /*PRG# 0231*/ talvo_ven.pedido set 
     sequencial_romaneio = :sequencial_romaneio, 
     usuario_inclusao_romaneio = :usuario_inclusao_romaneio, 
     data_inclusao_romaneio = :data_inclusao_romaneio, 
     ordem_carregamento = :ordem_carregamento
where sequencial_pedido = :sequencial_pedido

-- name: ValidaObjetoCusto
SELECT P.SEQUENCIAL_PEDIDO
  FROM TALVO_VEN.CATEGORIA_PEDIDO C,
       TALVO_VEN.PEDIDO P
 WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO
   AND P.SEQUENCIAL_PEDIDO           IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)
   AND NVL(C.CODIGO_OBJETO_CUSTO,0)  <> (SELECT NVL(CODIGO_OBJETO_CUSTO,0)
                                           FROM TALVO_VEN.ROMANEIO
                                          WHERE SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO)
 ORDER BY P.SEQUENCIAL_PEDIDO

-- name: RetiraPedidos
update /*PRG# 0231*/ talvo_ven.pedido set sequencial_romaneio = :sequencial_romaneio,
ordem_carregamento = 0
where sequencial_pedido in (select numero from talvo.clausula_in where chave = 0)

-- name: ExcluiRomaneioVazio
delete /*PRG# 0231*/ from talvo_ven.romaneio r
 where not exists (select 1 from talvo_ven.pedido where sequencial_romaneio = r.sequencial_romaneio)
   and usuario_visto = user
   and r.sequencial_romaneio = :sequencial_romaneio

-- name: ExcluiRomaneioVazioCarregamento
delete /*PRG# 6544*/ from talvo_ven.romaneio r
 where not exists (select 1 from talvo_ven.pedido where sequencial_romaneio = r.sequencial_romaneio)
   and not exists (select 1 from talvo_ven.item_romaneio where sequencial_romaneio = r.sequencial_romaneio)
   and r.sequencial_romaneio = :sequencial_romaneio
   and r.usuario_visto = user

-- name: AdiantaOrdem
BEGIN
TALVO_VEN.PKG_PEDIDO.ADIANTA_ORDEM_CARREGAMENTO(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO);
COMMIT;
END;

-- name: RetardaOrdem
BEGIN
TALVO_VEN.PKG_PEDIDO.RETARDA_ORDEM_CARREGAMENTO(:SEQUENCIAL_ROMANEIO, :SEQUENCIAL_PEDIDO);
COMMIT;
END;

-- name: MaiorOrdem
select /*PRG# 0231*/ max(ordem_carregamento) ordem from talvo_ven.pedido
where sequencial_romaneio = :romaneio

-- name: PesoRomaneio
SELECT SUM(PESO_TOTAL_PEDIDO) PESO_TOTAL_PEDIDO 
FROM ( 
SELECT 
 (SELECT TALVO_VEN.CALCULA_PESO_ITENS_PEDIDO(PEDIDO.SEQUENCIAL_PEDIDO) FROM DUAL) PESO_TOTAL_PEDIDO 
FROM TALVO_VEN.PEDIDO 
WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0 
AND PEDIDO.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)
     ) 

-- name: PesoItensRomaneio
SELECT /*PRG# 6544*/ SUM(NVL(DECODE(ITEM_PEDIDO.TIPO_UNIDADE_MEDIDA, 'P',
       ITEM_PEDIDO.QUANTIDADE, PRODUTO.PESO_BRUTO * ITEM_PEDIDO.QUANTIDADE),0)) PESO_BRUTO
FROM TALVO_VEN.PEDIDO, TALVO_VEN.ITEM_PEDIDO, TALVO_VEN.PRODUTO
 WHERE PEDIDO.SEQUENCIAL_PEDIDO > 0
AND  PEDIDO.SEQUENCIAL_PEDIDO    = ITEM_PEDIDO.SEQUENCIAL_PEDIDO
AND  PRODUTO.SEQUENCIAL_PRODUTO  = ITEM_PEDIDO.SEQUENCIAL_PRODUTO
AND PEDIDO.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)

-- name: UtilizaOrdemEntrega
 select /*PRG# 0231*/ utiliza_ordem_entrega 
   from talvo_ven.parametros  
  where codigo_empresa = :codigo_empresa 

-- name: Q_Inverte_Ordem
DECLARE
    V_ORDEM NUMBER := 0;
BEGIN
    FOR R IN (SELECT SEQUENCIAL_PEDIDO
                FROM TALVO_VEN.PEDIDO
               WHERE SEQUENCIAL_ROMANEIO = :p_sequencial_romaneio
               ORDER BY ordem_carregamento DESC) LOOP
        V_ORDEM := V_ORDEM + 1;
        UPDATE TALVO_VEN.PEDIDO SET ORDEM_CARREGAMENTO = V_ORDEM WHERE SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO;
    END LOOP;
END;

-- name: Expede
 update /*PRG# 0231*/ talvo_ven.romaneio set expedido = 1, 
   observacoes = NVL(:observacoes, observacoes) 
 where sequencial_romaneio = :romaneio

-- name: ExpedeCarregamento
update /*PRG# 6544*/ talvo_ven.romaneio set expedido = 1, 
  observacoes = NVL(:observacoes, observacoes) 
where sequencial_romaneio = :romaneio
