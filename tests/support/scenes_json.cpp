// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// Writes what the tests know of the game by heart (scenes.h) as JSON, as much of it as the tests
// and benchmarks in Python (scenes.py) and the lint of the copies read: one source for both
// languages. Each field keeps its name from scenes.h.
#include "scenes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <cstdio>
#include <utility>

namespace {

QJsonArray json(QRect area)
{
    return {area.x(), area.y(), area.width(), area.height()};
}

QJsonArray json(QPoint point)
{
    return {point.x(), point.y()};
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace Qt::StringLiterals;
    if (argc != 2) {
        std::fputs("usage: scenes_json FILE\n", stderr);
        return 2;
    }
    using Named = std::pair<const char *, const Scene &>;
    const Named named[] = {{"start", scene::start}, {"outside", scene::outside},
        {"cave", scene::cave}, {"hallway", scene::hallway}, {"axe", scene::axe},
        {"junction", scene::junction}, {"troll", scene::troll}, {"silver", scene::silver},
        {"fork", scene::fork}, {"passage", scene::passage}, {"laugh", scene::laugh}};
    QJsonObject scenes;
    for (const auto &[name, texts] : named)
        scenes.insert(QLatin1StringView(name),
            QJsonObject {{u"description"_s, texts.description}, {u"prompt"_s, texts.prompt}});
    QJsonArray inventory;
    for (const Item &item : items)
        inventory.append(QJsonObject {{u"control"_s, QLatin1StringView(item.control)},
            {u"picture"_s, item.picture}, {u"name"_s, item.name}, {u"area"_s, json(item.area)}});
    const QJsonObject known {{u"scenes"_s, scenes}, {u"windowTitle"_s, scene::windowTitle},
        {u"ranAway"_s, scene::ranAway}, {u"boxTitle"_s, scene::boxTitle},
        {u"commandWords"_s, QJsonArray::fromStringList(scene::commandWords)},
        {u"items"_s, inventory},
        {u"windowSize"_s, QJsonArray {windowSize.width(), windowSize.height()}},
        {u"text1Point"_s, json(text1Point)}, {u"goPoint"_s, json(goPoint)}};

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(known).toJson()) < 0
        || !file.commit()) {
        std::fprintf(stderr, "scenes_json: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
