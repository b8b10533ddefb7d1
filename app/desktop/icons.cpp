// SPDX-FileCopyrightText: 2026 The Murkden developers
// SPDX-License-Identifier: MIT
// Writes the desktop icons, the torch picture scaled up by whole factors so that it stays crisp:
//   murkden_icons OUTPUT-DIR APP-ID SIZE...

#include "picture.h"

#include <QDir>
#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: murkden_icons OUTPUT-DIR APP-ID SIZE...\n");
        return 2;
    }
    QString error;
    const QImage torch = Picture::read(u":/pictures/torch.bmp"_s, &error);
    if (torch.isNull()) {
        std::fprintf(stderr, "murkden_icons: %s\n", qUtf8Printable(error));
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QString appId = QString::fromLocal8Bit(argv[2]);
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        const QString folder = u"hicolor/%1x%1/apps"_s.arg(size);
        const QString file = out.filePath(folder + u'/' + appId + u".png"_s);
        if (size % torch.width() != 0 || !out.mkpath(folder)
            || !Picture::blocks(torch, size / torch.width()).save(file)) {
            std::fprintf(stderr, "murkden_icons: cannot write %s\n", qUtf8Printable(file));
            return 1;
        }
    }
    return 0;
}
