// The lists that follow committed changes to the tables that they read, whichever window made them. For the platform
// only: the form list hands it what the data layer tells, and lets it catch up when an action ends.
#pragma once

#include "platform/ui/Form.h"

#include <QStringList>

class TDataSet;
class TDBGrid;
class TQuery;

class Following {
public:
    /// Committed changes to these tables, made by an action in `author`, the form that the user works in.
    void Heard(const QStringList& tables, TForm* author);
    /// Each grid over a query that reads a changed table opens its query again, where it stands, once its form is on
    /// screen and idle and its rows hold no edit or unsaved change; until then it waits.
    void CatchUp();
    /// The query was opened again by its own screen.
    void Forget(const TQuery& query);

private:
    struct News {
        QStringList tables;
        Watched<TForm> author;
        std::vector<const TDataSet*> inHand; ///< those that the author shows; compared, never used
    };
    struct Behind {
        Watched<TDBGrid> grid;
        Watched<TForm> form;
    };

    void Mark(const News& news);

    std::vector<News> news;
    std::vector<Behind> behind;
};
