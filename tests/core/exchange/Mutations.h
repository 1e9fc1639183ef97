#pragma once
// Random damage to a file's bytes, for feeding readers with what a broken
// disk, a wrong export or a hand edit may give them. Seeded: every run
// tries the same inputs.

#include <QByteArray>

#include <random>

class Mutations
{
public:
    explicit Mutations(unsigned seed) : m_random(seed) {}

    QByteArray Mutate(QByteArray bytes)
    {
        const int steps = Pick(1, 6);
        for (int i = 0; i < steps; ++i)
            Step(bytes);
        return bytes;
    }

private:
    int Pick(int from, int to) { return std::uniform_int_distribution<int>(from, to)(m_random); }

    void Step(QByteArray& bytes)
    {
        static const char kSpecial[] = ";:-.,\t\r\n 0123456789{#}SKLFCRTABDM";
        const int at = bytes.isEmpty() ? 0 : Pick(0, static_cast<int>(bytes.size()) - 1);
        switch (Pick(0, 6)) {
        case 0: // flip a byte
            if (!bytes.isEmpty())
                bytes[at] = static_cast<char>(Pick(0, 255));
            break;
        case 1: // insert a character the readers care about
            bytes.insert(at, kSpecial[Pick(0, static_cast<int>(sizeof(kSpecial)) - 2)]);
            break;
        case 2: // cut a piece out
            bytes.remove(at, Pick(1, 40));
            break;
        case 3: // repeat a piece
            bytes.insert(at, bytes.mid(at, Pick(1, 80)));
            break;
        case 4: // end the file early
            bytes.truncate(at);
            break;
        case 5: // a long run of digits
            bytes.insert(at, QByteArray(Pick(1, 30), static_cast<char>('0' + Pick(0, 9))));
            break;
        default: // a long line
            bytes.insert(at, QByteArray(Pick(100, 2000), static_cast<char>(Pick(32, 126))));
            break;
        }
    }

    std::mt19937 m_random;
};
