-- name: HandOver
select * from talvo.talvo_session where name like '*BDE*%' order by n_value

-- name: DeleteHandOver
delete from talvo.talvo_session where name like '*BDE*%'

-- name: SetNls
BEGIN TALVO.SET_NLS_PARAMETERS; END;

-- name: SetEmpresa
BEGIN TALVO.PKG_TALVO.SET_EMPRESA(:empresa); END;
