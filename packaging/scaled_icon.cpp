// Writes the program's icon at one size of the desktop's icon theme:
// scaled_icon SOURCE.png SIZE TARGET.png
#include <QImage>
#include <QString>
#include <cstdio>

int main(int argc, char* argv[]) {
  if (argc != 4) {
    std::fputs("usage: scaled_icon SOURCE.png SIZE TARGET.png\n", stderr);
    return 2;
  }
  const QImage source(QString::fromLocal8Bit(argv[1]));
  bool isNumber = false;
  const int size = QString::fromLocal8Bit(argv[2]).toInt(&isNumber);
  if (source.isNull() || !isNumber || size <= 0) {
    std::fprintf(stderr, "scaled_icon: cannot make a %s pixel icon of %s\n", argv[2], argv[1]);
    return 1;
  }
  // Eight bits a channel, as icon themes hold them; smooth scaling in both directions.
  const QImage scaled = source.convertToFormat(QImage::Format_ARGB32)
                            .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  if (!scaled.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "scaled_icon: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
